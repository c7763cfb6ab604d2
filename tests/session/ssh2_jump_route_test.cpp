// The way to an SSH2 host through its jump hosts: entries written as
// [user@]host[:port], hosts of the catalogue by name, the ProxyJump of
// ~/.ssh/config, chains of hosts that name their own jump hosts, and
// loops, which are refused.

#include "session/host_record.h"
#include "session/ssh2_jump_route.h"
#include "support/temp_folder.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

host_record catalogue_host(const char* name, const char* hostname, const char* jump_host = "") {
    host_record host = make_host_record();
    host.uuid = std::string("id-") + name;
    host.name = name;
    host.connection.ssh2.hostname = hostname;
    host.connection.ssh2.username = "cat";
    host.connection.ssh2.jump_host = jump_host;
    return host;
}

// "user@address:port", and "#uuid" for a catalogue host.
std::string describe(const jump_hop& hop) {
    std::string text =
        hop.param.username + "@" + hop.endpoint.address + ":" + std::to_string(hop.endpoint.port);
    return hop.host_id.empty() ? text : text + "#" + hop.host_id;
}

TEST(JumpRoute, PlansTheHopsInTheOrderTheyAreReached) {
    host_record telnet = catalogue_host("telnet box", "t.lab");
    telnet.connection.kind = kind_telnet;
    const host_group catalogue{std::string(all_hosts),
                               {{catalogue_host("bastion", "10.0.0.9")},
                                {catalogue_host("inner", "inner.lab", "outer")},
                                {catalogue_host("outer", "outer.lab")},
                                {catalogue_host("ring-a", "a.lab", "ring-b")},
                                {catalogue_host("ring-b", "b.lab", "ring-a")},
                                {telnet}}};
    const test_support::temp_folder folder("vantrel-jump-route");
    std::ofstream(folder.string() + "/config")
        << "Host box\n HostName 10.1.1.1\n ProxyJump gw\n"
        << "Host gw\n HostName 10.0.0.1\n User jumper\n Port 2022\n";
    const ssh_config config = ssh_config::read(folder.string() + "/config", folder.string());
    const jump_host_finder find = [&](jump_host_query& query) {
        const host_record* host = find_ssh2_host_named(catalogue, query.name);
        if (!host) return false;
        query.param = host->connection.ssh2;
        query.host_id = host->uuid;
        return true;
    };

    const struct {
        int line;
        std::string target; // the host name of the session
        std::string jump_host;
        std::vector<std::string> hops;
        std::string loop;
    } cases[] = {
        {__LINE__, "t.lab", "", {}, ""},
        {__LINE__, "t.lab", "gw.example", {"@gw.example:22"}, ""},
        {__LINE__, "t.lab", "ops@gw.example:2200", {"ops@gw.example:2200"}, ""},
        {__LINE__, "t.lab", " a ,b:23", {"@a:22", "@b:23"}, ""},
        {__LINE__, "t.lab", "root@[::1]:2200", {"root@::1:2200"}, ""},
        {__LINE__, "t.lab", "gw.example:ssh", {"@gw.example:22"}, ""},
        {__LINE__, "t.lab", "bastion", {"cat@10.0.0.9:22#id-bastion"}, ""},
        // A catalogue host's own jump host comes first.
        {__LINE__,
         "t.lab",
         "inner",
         {"cat@outer.lab:22#id-outer", "cat@inner.lab:22#id-inner"},
         ""},
        // Only the first entry's own jump hosts count, as with ssh -J.
        {__LINE__,
         "t.lab",
         "bastion,inner",
         {"cat@10.0.0.9:22#id-bastion", "cat@inner.lab:22#id-inner"},
         ""},
        // ~/.ssh/config: the session's own ProxyJump, and a hop's settings.
        {__LINE__, "box", "", {"jumper@10.0.0.1:2022"}, ""},
        {__LINE__, "box", "none", {}, ""},
        {__LINE__, "t.lab", "gw", {"jumper@10.0.0.1:2022"}, ""},
        // Loops, also when written differently: gw is 10.0.0.1:2022.
        {__LINE__, "a.lab", "ring-b", {}, "a.lab \u2192 ring-b \u2192 ring-a"},
        {__LINE__, "t.lab", "ring-a", {}, "t.lab \u2192 ring-a \u2192 ring-b \u2192 ring-a"},
        {__LINE__, "t.lab", "t.lab", {}, "t.lab \u2192 t.lab"},
        {__LINE__, "t.lab", "gw,10.0.0.1:2022", {}, "t.lab \u2192 gw \u2192 10.0.0.1:2022"},
        // A catalogue host of another protocol is no jump host; the name is the address.
        {__LINE__, "t.lab", "telnet box", {"@telnet box:22"}, ""},
    };
    for (const auto& c : cases) {
        ssh2_param target;
        target.hostname = c.target;
        target.jump_host = c.jump_host;
        const ssh2_endpoint to = endpoint_of(target, config);
        const jump_route route = plan_jump_route(target, to, config, find);
        std::vector<std::string> hops;
        for (const jump_hop& hop : route.hops)
            hops.push_back(describe(hop));
        EXPECT_EQ(hops, c.hops) << "line " << c.line;
        EXPECT_EQ(route.loop, c.loop) << "line " << c.line;
    }
}

} // namespace
