#include "telnet.h"

std::string telnet::get_title() const { return param_.hostname; }

int telnet::get_param(protocol_param& param) const {
    param.telnet = param_;
    param.kind = kind_telnet;
    return 1;
}

int telnet::set_param(const protocol_param& param) {
    param_ = param.telnet;
    return 1;
}
