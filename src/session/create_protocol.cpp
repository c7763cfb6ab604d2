#include "create_protocol.h"

#include "echo.h"
#include "serial.h"
#include "ssh2.h"
#include "telnet.h"

namespace {

std::unique_ptr<protocol> make_transport(int kind, protocol_setup setup) {
    switch (kind) {
    case kind_ssh2: return std::make_unique<ssh2>(std::move(setup));
    case kind_telnet: return std::make_unique<telnet>(std::move(setup));
    case kind_serial: return std::make_unique<serial>(std::move(setup));
    case kind_echo: return std::make_unique<echo>(std::move(setup));
    default: return nullptr;
    }
}

} // namespace

std::unique_ptr<protocol> create_protocol(const protocol_param& param, int view_kind,
                                          std::string host_id, std::string terminal_type,
                                          message_target* prompts) {
    std::unique_ptr<protocol> transport = make_transport(
        param.kind, {view_kind, std::move(host_id), std::move(terminal_type), prompts});
    if (transport) transport->set_param(param);
    return transport;
}
