#pragma once
// The interface selector of the server settings: "0.0.0.0" (every
// interface) and then the address of each interface of the host. Editable,
// so an address can also be typed.

#include <QComboBox>
#include <cstdint>
#include <optional>

class CInterfaceComboBox : public QComboBox {
    Q_OBJECT
  public:
    static constexpr int capacity = 100; // interfaces listed at most

    explicit CInterfaceComboBox(QWidget* parent = nullptr);

    // Shows `address` (IPv4, host byte order) in dotted form.
    void set_value(std::uint32_t address);
    // The shown text as an address; nullopt when it is not a dotted IPv4 address.
    std::optional<std::uint32_t> value() const;
};
