#include "serial.h"

std::string serial::get_title() const { return "COM" + std::to_string(param_.com_port); }

int serial::get_param(protocol_param& param) const {
    param.serial = param_;
    param.kind = kind_serial;
    return 1;
}

int serial::set_param(const protocol_param& param) {
    param_ = param.serial;
    return 1;
}
