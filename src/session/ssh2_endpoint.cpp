#include "ssh2_endpoint.h"

#include "ssh2_key_file.h"

namespace {

// The files ssh tries when nothing names one.
std::vector<std::string> default_identity_files() {
    return {expand_home("~/.ssh/id_ed25519"), expand_home("~/.ssh/id_ecdsa"),
            expand_home("~/.ssh/id_rsa")};
}

} // namespace

ssh2_endpoint endpoint_of(ssh2_param& param, const ssh_config& config) {
    const ssh_host_settings settings = config.settings_for(param.hostname);
    ssh2_endpoint endpoint;
    endpoint.address = settings.hostname.empty() ? param.hostname : settings.hostname;
    endpoint.port = param.port == ssh2_param{}.port && settings.port ? *settings.port : param.port;
    if (param.username.empty()) param.username = settings.user;
    endpoint.identity_files = !param.private_key.empty()
                                  ? std::vector{expand_home(param.private_key)}
                              : !settings.identity_files.empty() ? settings.identity_files
                                                                 : default_identity_files();
    endpoint.jump_host = param.jump_host.empty() ? settings.proxy_jump : param.jump_host;
    if (endpoint.jump_host == "none") endpoint.jump_host.clear();
    return endpoint;
}
