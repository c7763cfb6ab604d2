#pragma once
// Where an SSH2 connection goes, with what ~/.ssh/config adds to a
// connection block, as `ssh NAME` would: the address behind an alias, the
// port where the block keeps the default, the user where it has none, the
// key files where it names none, and the jump hosts where it names none.

#include "protocol_param.h"
#include "ssh_config.h"

#include <cstdint>
#include <string>
#include <vector>

struct ssh2_endpoint {
    std::string address;
    std::uint16_t port = 22;
    std::vector<std::string> identity_files;
    std::string jump_host; // empty for a direct connection
};

// Fills an empty user name of `param` from the configuration too.
ssh2_endpoint endpoint_of(ssh2_param& param, const ssh_config& config);
