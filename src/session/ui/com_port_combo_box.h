#pragma once
// The COM port selector: one "COM<n> <description>" item per present port,
// listed anew at every drop-down so adapters plugged in meanwhile appear.
// Editable, so a port that is not plugged in yet can be typed.

#include <QComboBox>

class CComPortComboBox : public QComboBox {
    Q_OBJECT
  public:
    explicit CComPortComboBox(QWidget* parent = nullptr);

    // Selects the item of port `number`; a port not in the list is shown as
    // "COM<n>" text, 0 shows nothing.
    void select_port(unsigned number);
    // The number the text starts with ("COM%u"), 0 when it has none.
    unsigned port() const;
    // Lists the present ports again, keeping the chosen port.
    void refresh();

    void showPopup() override;
};
