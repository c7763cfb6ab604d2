#include "start_failure_text.h"

#include "base/ui/string_table.h"

QString start_failure_text(const start_failure& failure) {
    using cause = start_failure::cause;
    const unsigned port = failure.port;
    const char* subject = failure.subject.c_str();
    switch (failure.what) {
    case cause::none: return {};
    case cause::port_in_use:
        return failure.subject.empty() ? tr_format(ids::server_port_in_use, port)
                                       : tr_format(ids::server_port_in_use_by, port, subject);
    case cause::permission:
        return tr_format(ids::server_no_permission, port, failure.system.c_str());
    case cause::helper_missing:
        return tr_format(ids::server_helper_missing, port, failure.helper.c_str());
    case cause::helper_unprivileged:
        return tr_format(ids::server_helper_unprivileged, port, failure.helper.c_str(),
                         helper_setcap_command(failure.helper).c_str());
    case cause::no_such_interface: return tr_format(ids::server_no_such_interface, subject);
    case cause::address_not_local: return tr_format(ids::server_address_not_local, subject);
    case cause::system:
        return tr_format(ids::server_cannot_open_port, port, failure.system.c_str());
    }
    return {};
}
