#include "serial.h"

#include "platform/debug_log.h"
#include "platform/serial_line.h"

std::string serial::get_title() const {
    return param_.device.empty() ? "COM" + std::to_string(param_.com_port) : param_.device;
}

void serial::get_param(protocol_param& param) const {
    param.serial = param_;
    param.kind = kind_serial;
}

void serial::set_param(const protocol_param& param) {
    param_ = param.serial;
}

int serial::do_open() {
    const std::string title = get_title();
    device_ = param_.device.empty() ? platform::serial_device(param_.com_port) : param_.device;
    if (device_.empty()) {
        platform::debug_log(title + ": no such port\n");
        end_with(session_end::cause::no_device, title);
        return transport_failed;
    }
    const platform::serial_line line{param_.baudrate, param_.databits, param_.parity,
                                     param_.stopbits};
    if (!port_.open(device_, line)) {
        platform::debug_log(title + ": " + port_.error() + "\n");
        end_with(session_end::cause::open_failed, title, 0, port_.error()); // names the device
        return transport_failed;
    }
    return 0;
}

void serial::close() {
    port_.close();
}

// A port that fails once it was open has gone: unplugged, or the other
// end of a pty closed.
int serial::read(std::span<char> buffer) {
    const int count = port_.read(buffer);
    if (count >= 0) return count;
    end_with(session_end::cause::device_removed, device_);
    return transport_failed;
}

// 10 ms a byte and 100 ms more: enough at 1200 baud and above, and a port
// whose output never drains ends the session instead of hanging it.
int serial::write(std::span<const char> bytes) {
    const auto limit = std::chrono::milliseconds(100 + 10 * bytes.size());
    const int count = port_.write(bytes, limit);
    if (count >= 0) return count;
    end_with(session_end::cause::device_removed, device_);
    return transport_failed;
}
