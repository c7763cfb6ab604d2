#include "usb_bus.h"

#include "quarkle_family.h"

#include <libusb.h>

namespace {

struct device_list_free {
    void operator()(libusb_device** list) const { libusb_free_device_list(list, 1); }
};
using device_list = std::unique_ptr<libusb_device*, device_list_free>;

struct handle_close {
    void operator()(libusb_device_handle* handle) const { libusb_close(handle); }
};
using device_handle = std::unique_ptr<libusb_device_handle, handle_close>;

constexpr int quarkle_interface = 0;

bool is_quarkle(libusb_device* device, libusb_device_descriptor& descriptor) {
    return libusb_get_device_descriptor(device, &descriptor) == 0 &&
           descriptor.idVendor == quarkle_vendor_id && descriptor.idProduct == quarkle_product_id;
}

std::string string_descriptor(libusb_device_handle* handle, std::uint8_t index) {
    unsigned char text[256];
    const int length =
        index ? libusb_get_string_descriptor_ascii(handle, index, text, sizeof text) : 0;
    return length > 0 ? std::string(reinterpret_cast<const char*>(text), std::size_t(length))
                      : std::string();
}

class usb_link final : public quarkle_link {
  public:
    usb_link(device_handle handle, const libusb_device_descriptor& descriptor)
        : handle_(std::move(handle)),
          manufacturer_(string_descriptor(handle_.get(), descriptor.iManufacturer)),
          product_(string_descriptor(handle_.get(), descriptor.iProduct)) {
        if (libusb_kernel_driver_active(handle_.get(), quarkle_interface) == 1)
            libusb_detach_kernel_driver(handle_.get(), quarkle_interface);
        claimed_ = libusb_claim_interface(handle_.get(), quarkle_interface) == 0;
    }
    ~usb_link() override {
        if (claimed_) libusb_release_interface(handle_.get(), quarkle_interface);
    }
    usb_link(const usb_link&) = delete;
    usb_link& operator=(const usb_link&) = delete;

    bool send(const quarkle_packet& packet) override {
        quarkle_packet out = packet; // libusb wants a mutable buffer
        return transfer(quarkle_endpoint_out, out, quarkle_send_ms);
    }
    bool receive(quarkle_packet& packet) override {
        return transfer(quarkle_endpoint_in, packet, quarkle_reply_ms);
    }
    std::string manufacturer() const override { return manufacturer_; }
    std::string product() const override { return product_; }

  private:
    bool transfer(unsigned char endpoint, quarkle_packet& packet, unsigned timeout_ms) {
        int moved = 0;
        return libusb_bulk_transfer(handle_.get(), endpoint, packet.data(), int(packet.size()),
                                    &moved, timeout_ms) == 0 &&
               moved == int(packet.size());
    }

    device_handle handle_;
    std::string manufacturer_, product_;
    bool claimed_ = false;
};

} // namespace

void usb_bus::context_exit::operator()(libusb_context* context) const {
    libusb_exit(context);
}

usb_bus::usb_bus() {
    libusb_context* context = nullptr;
    if (libusb_init(&context) == 0) context_.reset(context);
}

std::vector<std::uint8_t> usb_bus::attached() {
    std::vector<std::uint8_t> addresses;
    if (!context_) return addresses;
    libusb_device** raw = nullptr;
    const ssize_t count = libusb_get_device_list(context_.get(), &raw);
    if (count < 0) return addresses;
    const device_list list(raw);
    for (ssize_t i = 0; i < count; ++i) {
        libusb_device_descriptor descriptor;
        if (is_quarkle(raw[i], descriptor)) addresses.push_back(libusb_get_device_address(raw[i]));
    }
    return addresses;
}

std::unique_ptr<quarkle_link> usb_bus::open(std::uint8_t usb_address) {
    if (!context_) return nullptr;
    libusb_device** raw = nullptr;
    const ssize_t count = libusb_get_device_list(context_.get(), &raw);
    if (count < 0) return nullptr;
    const device_list list(raw);
    for (ssize_t i = 0; i < count; ++i) {
        libusb_device_descriptor descriptor;
        if (libusb_get_device_address(raw[i]) != usb_address || !is_quarkle(raw[i], descriptor))
            continue;
        libusb_device_handle* handle = nullptr;
        if (libusb_open(raw[i], &handle) != 0) return nullptr;
        return std::make_unique<usb_link>(device_handle(handle), descriptor);
    }
    return nullptr;
}
