#include "tiny_servers.h"

namespace {

template <class Server, class Settings> void start_enabled(Server& server, Settings& settings) {
    if (settings.enable && !server.start(settings)) settings.enable = false;
}

} // namespace

void tiny_servers::start(tftpd_param& tftp_settings, dhcpd_param& dhcp_settings,
                         httpd_param& http_settings) {
    start_enabled(tftp, tftp_settings);
    start_enabled(dhcp, dhcp_settings);
    start_enabled(http, http_settings);
}

void tiny_servers::stop() {
    dhcp.stop();
    tftp.stop();
    http.stop();
}
