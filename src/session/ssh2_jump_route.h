#pragma once
// The way to an SSH2 host through its jump hosts, as OpenSSH's ProxyJump
// takes it: a list separated by commas, reached in that order, each entry a
// host of the catalogue by name or [user@]host[:port]. The first entry's
// own jump hosts come before it, so hosts that name each other chain;
// hosts that lead back to one already on the way form a loop, which is
// refused.

#include "protocol_param.h"
#include "ssh2_endpoint.h"
#include "ssh_config.h"

#include <functional>
#include <string>
#include <vector>

// One host on the way, with its login as far as it is known.
struct jump_hop {
    ssh2_param param;    // the name as written, or the catalogue host's block
    std::string host_id; // the catalogue host it came from; empty for a written one
    ssh2_endpoint endpoint;
};

// WM_SSH2_JUMP_HOST's question (lparam points to it): the SSH2 host of the
// catalogue named `name`. Answered 1 with `param` and `host_id` filled,
// 0 when there is none.
struct jump_host_query {
    std::string name;
    ssh2_param param;
    std::string host_id;
};
// Asks the catalogue; false when it has no such host.
using jump_host_finder = std::function<bool(jump_host_query& query)>;

struct jump_route {
    std::vector<jump_hop> hops; // in the order they are reached
    // When the hosts lead back to one on the way: their names, "A → B → A",
    // and no hops.
    std::string loop;
};

// The hops to `target`, whose endpoint is `to`.
jump_route plan_jump_route(const ssh2_param& target, const ssh2_endpoint& to,
                           const ssh_config& config, const jump_host_finder& find);

// The name of a host on the way: two entries that reach the same address
// and port are one host, however they were written.
std::string route_key(const ssh2_endpoint& endpoint);

// "[user@]host[:port]" (an IPv6 address in brackets) as a connection block;
// the port stays the default when none is written or it is no number.
ssh2_param parse_jump_host(std::string_view text);
