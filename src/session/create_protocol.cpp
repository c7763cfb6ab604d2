#include "create_protocol.h"

#include "echo.h"
#include "serial.h"
#include "ssh2.h"
#include "telnet.h"

namespace {

using maker = std::unique_ptr<transport> (*)(const protocol_setup& setup);

maker maker_of(int kind) {
    switch (kind) {
    case kind_ssh2:
        return [](const protocol_setup& setup) -> std::unique_ptr<transport> {
            return std::make_unique<ssh2>(setup);
        };
    case kind_telnet:
        return [](const protocol_setup& setup) -> std::unique_ptr<transport> {
            return std::make_unique<telnet>(setup.terminal_type);
        };
    case kind_serial:
        return [](const protocol_setup&) -> std::unique_ptr<transport> {
            return std::make_unique<serial>();
        };
    case kind_echo:
        return [](const protocol_setup&) -> std::unique_ptr<transport> {
            return std::make_unique<echo>();
        };
    default: return nullptr;
    }
}

} // namespace

std::unique_ptr<protocol> create_protocol(const protocol_param& param, int view_kind,
                                          std::string host_id, std::string terminal_type,
                                          message_target* prompts) {
    const maker make = maker_of(param.kind);
    if (!make) return nullptr;
    auto session = std::make_unique<protocol>(
        protocol_setup{view_kind, std::move(host_id), std::move(terminal_type), prompts}, make);
    session->set_param(param);
    return session;
}
