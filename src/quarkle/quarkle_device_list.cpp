/*
 * Keeps the list in step with the bus. scan clears every present mark, then marks each board still
 * attached and opens the unlisted ones. After that it erases the boards left unmarked and appends
 * the newly opened ones at the end.
 */
#include "quarkle_device_list.h"

quarkle_device* quarkle_device_list::find(std::uint8_t usb_address) {
    for (const auto& device : devices_)
        if (device->usb_address == usb_address) return device.get();
    return nullptr;
}

quarkle_device_list::scan_result quarkle_device_list::scan(quarkle_bus& bus) {
    for (const auto& device : devices_)
        device->present = false;
    std::vector<std::unique_ptr<quarkle_device>> found;
    for (const std::uint8_t address : bus.attached()) {
        if (quarkle_device* listed = find(address)) {
            listed->present = true;
        } else if (auto opened = open_quarkle_device(bus, address)) {
            opened->present = true;
            found.push_back(std::move(opened));
        }
    }
    scan_result result;
    // Walking backwards keeps the lower indices valid while erasing. That is why removed holds
    // indices from before the scan, last first.
    for (std::size_t i = devices_.size(); i-- > 0;)
        if (!devices_[i]->present) {
            devices_.erase(devices_.begin() + std::ptrdiff_t(i));
            result.removed.push_back(i);
        }
    result.added = found.size();
    for (auto& device : found)
        devices_.push_back(std::move(device));
    return result;
}
