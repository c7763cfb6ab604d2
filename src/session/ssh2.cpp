#include "ssh2.h"

std::string ssh2::get_title() const { return param_.hostname; }

int ssh2::get_param(protocol_param& param) const {
    param.ssh2 = param_;
    param.kind = kind_ssh2;
    return 1;
}

int ssh2::set_param(const protocol_param& param) {
    param_ = param.ssh2;
    return 1;
}
