/*
 * Builds a board record from an opened link, taking its USB strings and keying the cipher with the
 * family's channel key. Opening at an address also asks the board for its identity.
 */
#include "quarkle_device.h"

#include "quarkle_family.h"
#include "quarkle_requests.h"

quarkle_device::quarkle_device(std::unique_ptr<quarkle_link> opened)
    : manufacturer(opened->manufacturer()), product(opened->product()), cipher(quarkle_channel_key),
      link(std::move(opened)) {}

std::unique_ptr<quarkle_device> open_quarkle_device(quarkle_bus& bus, std::uint8_t usb_address) {
    std::unique_ptr<quarkle_link> link = bus.open(usb_address);
    if (!link) return nullptr;
    auto device = std::make_unique<quarkle_device>(std::move(link));
    device->usb_address = usb_address;
    identify(*device);
    return device;
}
