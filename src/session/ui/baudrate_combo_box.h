#pragma once
// The line speed selector: the usual speeds, and any other may be typed.

#include <QComboBox>
#include <cstdint>

class CBaudrateComboBox : public QComboBox {
    Q_OBJECT
  public:
    explicit CBaudrateComboBox(QWidget* parent = nullptr);

    // Selects the item of `baudrate`; a speed not in the list is shown as typed text.
    void select_baudrate(std::uint32_t baudrate);
    // The text as an unsigned decimal number, 0 when empty or not a number.
    std::uint32_t baudrate() const;
};
