#pragma once
// The COM port selector: one item per present port, its COM number, the
// device's name and what the adapter says it is ("COM33 ttyUSB0 FTDI
// FT232R USB UART (A50285BI)"), its /dev/serial/by-id name as the item's
// tip; listed anew at every drop-down so adapters plugged in meanwhile
// appear. Editable, so a port that is not plugged in yet can be typed, as
// "COM<n>" or as a device path ("/dev/ttyUSB0", a by-id name).

#include <QComboBox>
#include <string>

class CComPortComboBox : public QComboBox {
    Q_OBJECT
  public:
    explicit CComPortComboBox(QWidget* parent = nullptr);

    // Selects the item of port `number`; a port not in the list is shown as
    // "COM<n>" text, 0 shows nothing.
    void select_port(unsigned number);
    // Shows a device path as it was typed.
    void select_device(const std::string& path);
    // The number the text starts with ("COM%u"), 0 when it has none.
    unsigned port() const;
    // The device path typed (text starting with "/"); empty for a COM port.
    std::string device() const;
    // Lists the present ports again, keeping the chosen port.
    void refresh();

    void showPopup() override;
};
