#include "serial.h"

#include "platform/debug_log.h"
#include "platform/serial_line.h"
#include "platform/serial_port.h"
#include "platform/serial_port_list.h"

namespace {

platform::serial_line line_of(const serial_param& p) {
    return {p.baudrate, p.databits, p.parity, p.stopbits, p.flow};
}

} // namespace

serial::serial() : serial([] { return std::make_unique<platform::serial_port>(); }) {}

serial::serial(const link_maker& make) : transport(kind_serial), link_(make()) {}

std::string serial::get_title() const {
    std::lock_guard lock(lock_);
    return param_.device.empty() ? "COM" + std::to_string(param_.com_port) : param_.device;
}

void serial::get_param(protocol_param& param) const {
    std::lock_guard lock(lock_);
    param.serial = param_;
    param.kind = kind_serial;
}

// New settings name the device anew: a stable name found before is forgotten.
void serial::set_param(const protocol_param& param) {
    std::lock_guard lock(lock_);
    param_ = param.serial;
    device_.clear();
}

// The first open finds the device; a later one (after a drop) reopens the
// same device under its stable name, which follows it to another ttyUSB
// number.
int serial::do_open() {
    const std::string title = get_title();
    std::lock_guard lock(lock_);
    if (device_.empty()) {
        const std::string path =
            param_.device.empty() ? platform::serial_device(param_.com_port) : param_.device;
        device_ = platform::stable_device_name(path);
    }
    if (device_.empty()) {
        platform::debug_log(title + ": no such port\n");
        end_with(session_end::cause::no_device, title);
        return transport_failed;
    }
    if (!link_->open(device_, line_of(param_))) {
        end_with(session_end::cause::open_failed, title, 0, link_->error()); // names the device
        return transport_failed;
    }
    if ((dtr_ || rts_) && !apply_modem_lines())
        platform::debug_log(title + ": " + link_->error() + "\n");
    return 0;
}

reconnect_mode serial::reconnect_after(const session_end& end) const {
    return end.what == session_end::cause::device_removed ? reconnect_mode::when_device_returns
                                                          : reconnect_mode::never;
}

void serial::close() {
    std::lock_guard lock(lock_);
    link_->close();
}

// A port that fails once it was open has gone: unplugged, or the other
// end of a pty closed.
int serial::read(std::span<char> buffer) {
    const int count = link_->read(buffer);
    if (count >= 0) return count;
    end_with(session_end::cause::device_removed, device());
    return transport_failed;
}

// 10 ms a byte and 100 ms more: enough at 1200 baud and above, and a port
// whose output never drains ends the session instead of hanging it.
int serial::write(std::span<const char> bytes) {
    const auto limit = std::chrono::milliseconds(100 + 10 * bytes.size());
    const int count = link_->write(bytes, limit);
    if (count >= 0) return count;
    end_with(session_end::cause::device_removed, device());
    return transport_failed;
}

bool serial::set_line(const serial_param& line) {
    std::lock_guard lock(lock_);
    serial_param wanted = param_;
    wanted.baudrate = line.baudrate;
    wanted.databits = line.databits;
    wanted.parity = line.parity;
    wanted.stopbits = line.stopbits;
    wanted.flow = line.flow;
    if (link_->is_open() && !link_->set_line(line_of(wanted))) {
        control_error_ = link_->error();
        return false;
    }
    param_ = wanted;
    return true;
}

bool serial::set_dtr(bool on) {
    return set_modem_line(dtr_, on);
}

bool serial::set_rts(bool on) {
    return set_modem_line(rts_, on);
}

// A line the port refuses keeps its old level.
bool serial::set_modem_line(bool& line, bool on) {
    std::lock_guard lock(lock_);
    const bool before = line;
    line = on;
    if (apply_modem_lines()) return true;
    line = before;
    return false;
}

bool serial::set_break(bool on) {
    std::lock_guard lock(lock_);
    if (!link_->is_open()) {
        control_error_ = "the port is not open";
        return false;
    }
    if (link_->set_break(on)) return true;
    control_error_ = link_->error();
    return false;
}

// Under lock_.
bool serial::apply_modem_lines() {
    if (!link_->is_open()) {
        control_error_ = "the port is not open";
        return false;
    }
    if (link_->set_modem_lines(dtr_, rts_)) return true;
    control_error_ = link_->error();
    return false;
}

bool serial::dtr() const {
    std::lock_guard lock(lock_);
    return dtr_;
}

bool serial::rts() const {
    std::lock_guard lock(lock_);
    return rts_;
}

std::string serial::control_error() const {
    std::lock_guard lock(lock_);
    return control_error_;
}

std::string serial::device() const {
    std::lock_guard lock(lock_);
    return device_;
}
