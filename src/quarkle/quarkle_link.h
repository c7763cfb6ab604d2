#pragma once
// The way to the boards: a bus lists and opens them, a link carries whole
// packets to and from one opened board. libusb is the real bus; the
// simulated bus plays the firmware side where no board is attached.

#include "quarkle_packet.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class quarkle_link {
  public:
    virtual ~quarkle_link() = default;

    // One bulk transfer to the board (quarkle_send_ms at most).
    virtual bool send(const quarkle_packet& packet) = 0;
    // One bulk transfer from the board (quarkle_reply_ms at most); false
    // unless a whole packet came.
    virtual bool receive(quarkle_packet& packet) = 0;

    // The board's USB string descriptors, read when it was opened.
    virtual std::string manufacturer() const = 0;
    virtual std::string product() const = 0;
};

class quarkle_bus {
  public:
    virtual ~quarkle_bus() = default;

    // The USB addresses of the attached devices with the Quarkle ids.
    virtual std::vector<std::uint8_t> attached() = 0;
    // The board at `usb_address`, opened with its interface claimed; null
    // when it cannot be opened.
    virtual std::unique_ptr<quarkle_link> open(std::uint8_t usb_address) = 0;
};
