#include "isp_port.h"

#include "platform/serial_line.h"

#include <chrono>

isp_port::open_result isp_port::open(const std::string& device, std::uint32_t baudrate) {
    const platform::serial_line line{baudrate, 8, 2, 0};
    if (port_.open(device, line)) return open_result::opened;
    // The port names the device when it could not be opened at all (missing,
    // busy, no terminal line); a refused setting it names by the setting.
    return error().starts_with(device) ? open_result::open_failed : open_result::init_failed;
}

int isp_port::read(std::span<std::uint8_t> buffer) {
    return port_.read({reinterpret_cast<char*>(buffer.data()), buffer.size()});
}

int isp_port::write(std::span<const std::uint8_t> bytes) {
    const auto limit = std::chrono::milliseconds(100 + 10 * bytes.size());
    return port_.write({reinterpret_cast<const char*>(bytes.data()), bytes.size()}, limit);
}
