#pragma once
// The Quarkle boards on the machine's USB buses, through libusb-1.0. The
// bus owns the libusb context for as long as the configurator runs.

#include "quarkle_link.h"

#include <memory>

struct libusb_context;

class usb_bus final : public quarkle_bus {
  public:
    usb_bus(); // an unusable context lists no boards
    bool ready() const { return context_ != nullptr; }

    std::vector<std::uint8_t> attached() override;
    std::unique_ptr<quarkle_link> open(std::uint8_t usb_address) override;

  private:
    struct context_exit {
        void operator()(libusb_context* context) const;
    };
    std::unique_ptr<libusb_context, context_exit> context_;
};
