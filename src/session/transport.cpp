#include "transport.h"

int transport::open() {
    failure_ = {};
    return do_open();
}

void transport::end_with(session_end::cause what, std::string subject, std::uint16_t port,
                         std::string system) {
    if (!failure_) failure_ = {what, std::move(subject), port, std::move(system), {}};
}

void transport::end_with(session_end end) {
    if (!failure_) failure_ = std::move(end);
}
