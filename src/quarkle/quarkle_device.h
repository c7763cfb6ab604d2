#pragma once
// One attached Quarkle board: its identity, the channel's cipher and
// request counter, and the open link. Owned by the device list.

#include "quarkle_cipher.h"
#include "quarkle_link.h"

#include <cstdint>
#include <memory>
#include <string>

struct quarkle_device {
    explicit quarkle_device(std::unique_ptr<quarkle_link> opened);

    bool present = false;      // mark of the running scan
    std::uint8_t sequence = 0; // request counter
    std::uint8_t usb_address = 0;
    std::string serial_text;                        // 24 upper-case hexadecimal digits
    std::string hardware_version, firmware_version; // "V1.2"
    std::string manufacturer, product;
    quarkle_cipher cipher;
    std::unique_ptr<quarkle_link> link;
};

// Opens the board at `usb_address` and asks for its identity; a board that
// does not answer keeps empty serial and versions. Null when it cannot be
// opened.
std::unique_ptr<quarkle_device> open_quarkle_device(quarkle_bus& bus, std::uint8_t usb_address);
