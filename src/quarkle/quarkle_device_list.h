#pragma once
// The attached boards, kept up to date by a scan of the bus: a board stays
// while it is seen, new ones are opened and appended, missing ones closed.

#include "quarkle_device.h"

#include <cstddef>
#include <memory>
#include <vector>

class quarkle_device_list {
  public:
    struct scan_result {
        std::vector<std::size_t> removed; // indices before the scan, last first
        std::size_t added = 0;            // appended at the end
    };

    scan_result scan(quarkle_bus& bus);

    std::size_t size() const { return devices_.size(); }
    quarkle_device& operator[](std::size_t i) { return *devices_[i]; }

  private:
    quarkle_device* find(std::uint8_t usb_address);

    std::vector<std::unique_ptr<quarkle_device>> devices_;
};
