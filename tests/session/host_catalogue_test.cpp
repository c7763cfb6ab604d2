#include "session/host_param.h"
#include "session/host_xml.h"
#include "support/temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <stdlib.h>

namespace fs = std::filesystem;

namespace {

class HostCatalogue : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(temp_.made());
        folder_ = temp_.string();
        box_.emplace(folder_ + "/key");
    }

    // Loads the "HostManager" element of `xml` into a fresh catalogue.
    std::unique_ptr<host_param> load(const std::string& xml) {
        pugi::xml_document doc;
        EXPECT_TRUE(doc.load_string(xml.c_str())) << xml;
        auto hosts = std::make_unique<host_param>(*box_);
        hosts->load_tree(doc);
        return hosts;
    }

    std::string saved(const host_param& hosts) {
        pugi::xml_document doc;
        hosts.save_tree(doc);
        std::ostringstream text;
        doc.save(text);
        return text.str();
    }

    test_support::temp_folder temp_{"vantrel-hosts"};

    std::string folder_;
    std::optional<platform::secret_box> box_;
};

host_record host(const char* name, int kind) {
    host_record r = make_host_record();
    r.name = name;
    r.connection.kind = kind;
    return r;
}

host_group group(const char* name, std::vector<host_node> nodes) {
    return {name, std::move(nodes)};
}

// A catalogue with every protocol, a nested group and a host of a protocol
// this program does not know, each with settings away from the defaults.
host_group sample_catalogue() {
    host_record ssh = host("build box", kind_ssh2);
    ssh.view_kind = view_explorer;
    ssh.connection.ssh2 = {};
    ssh.connection.ssh2.hostname = "build.example";
    ssh.connection.ssh2.port = 2222;
    ssh.connection.ssh2.username = "ops";
    ssh.connection.ssh2.password = "hunter2 <&>";
    ssh.connection.ssh2.keep_alive = true;
    ssh.connection.ssh2.interval = 45;
    ssh.connection.ssh2.private_key = "~/.ssh/id_build";
    ssh.connection.ssh2.jump_host = "bastion, ops@gw.example:2200";
    ssh.connection.ssh2.forwards = {
        {forward_kind::local, "", 8080, "intranet", 80},
        {forward_kind::remote, "*", 9000, "::1", 22},
        {forward_kind::dynamic, "::1", 1080, "", 0},
    };
    ssh.connection.ssh2.auto_reconnect = true;
    ssh.terminal.console_type = "linux";
    ssh.terminal.color_scheme = "Solarized";
    ssh.terminal.font_name = "DejaVu Sans Mono";
    ssh.terminal.font_size = 13;
    ssh.terminal.code_page = 936;
    ssh.terminal.cursor_type = 1;
    ssh.terminal.cursor_interval = 250;
    ssh.terminal.scrollback = 5000;

    host_record serial = host("\xE4\xB8\xB2\xE5\x8F\xA3 board", kind_serial);
    serial.connection.serial = {};
    serial.connection.serial.baudrate = 9600;
    serial.connection.serial.com_port = 7;
    serial.connection.serial.parity = 2;
    serial.connection.serial.databits = 7;
    serial.connection.serial.stopbits = 2;
    serial.connection.serial.flow = 2;
    serial.connection.serial.line_ending = serial_param::enter_crlf;
    serial.connection.serial.local_echo = true;
    serial.connection.serial.device = "/dev/serial/by-id/usb-FTDI_FT232R_A50285BI-if00-port0";
    serial.terminal.console_type = "vt100";

    host_record telnet = host("router", kind_telnet);
    telnet.connection.telnet.hostname = "10.0.0.1";
    telnet.connection.telnet.port = 2323;
    telnet.connection.telnet.auto_reconnect = true;
    telnet.view_kind = 5; // saved as "undef", read back as a terminal

    host_record echo = host("replay", kind_echo);
    echo.connection.echo.file = "/tmp/demo.cap";

    host_record unknown = host("future", kind_unknown);
    unknown.protocol_name = "Mosh";

    return group(
        "All Hosts",
        {{group("Lab", {{group("Bench", {{serial}})}, {ssh}})}, {telnet}, {echo}, {unknown}});
}

void expect_same_host(const host_record& read, const host_record& written) {
    SCOPED_TRACE(written.name);
    EXPECT_EQ(read.uuid, written.uuid);
    EXPECT_EQ(read.name, written.name);
    EXPECT_EQ(read.view_kind, written.view_kind == view_explorer ? view_explorer : view_terminal);
    const protocol_param &r = read.connection, &w = written.connection;
    ASSERT_EQ(r.kind, w.kind);
    EXPECT_EQ(read.protocol_name, written.protocol_name);
    const protocol_param defaults;
    // Only the selected record is stored; the others read back as defaults.
    const ssh2_param& ssh = w.kind == kind_ssh2 ? w.ssh2 : defaults.ssh2;
    EXPECT_EQ(r.ssh2.hostname, ssh.hostname);
    EXPECT_EQ(r.ssh2.port, ssh.port);
    EXPECT_EQ(r.ssh2.username, ssh.username);
    EXPECT_EQ(r.ssh2.password, ssh.password);
    EXPECT_EQ(r.ssh2.keep_alive, ssh.keep_alive);
    EXPECT_EQ(r.ssh2.interval, ssh.interval);
    EXPECT_EQ(r.ssh2.private_key, ssh.private_key);
    EXPECT_EQ(r.ssh2.jump_host, ssh.jump_host);
    EXPECT_EQ(r.ssh2.forwards, ssh.forwards);
    EXPECT_EQ(r.ssh2.auto_reconnect, ssh.auto_reconnect);
    const telnet_param& telnet = w.kind == kind_telnet ? w.telnet : defaults.telnet;
    EXPECT_EQ(r.telnet.hostname, telnet.hostname);
    EXPECT_EQ(r.telnet.port, telnet.port);
    EXPECT_EQ(r.telnet.auto_reconnect, telnet.auto_reconnect);
    const serial_param& serial = w.kind == kind_serial ? w.serial : defaults.serial;
    EXPECT_EQ(r.serial.baudrate, serial.baudrate);
    EXPECT_EQ(r.serial.com_port, serial.com_port);
    EXPECT_EQ(r.serial.parity, serial.parity);
    EXPECT_EQ(r.serial.databits, serial.databits);
    EXPECT_EQ(r.serial.stopbits, serial.stopbits);
    EXPECT_EQ(r.serial.flow, serial.flow);
    EXPECT_EQ(r.serial.line_ending, serial.line_ending);
    EXPECT_EQ(r.serial.local_echo, serial.local_echo);
    EXPECT_EQ(r.serial.device, serial.device);
    EXPECT_EQ(r.echo.file, "") << "an echo host keeps no capture file";
    const terminal_settings &rt = read.terminal, &wt = written.terminal;
    EXPECT_EQ(rt.console_type, wt.console_type);
    EXPECT_EQ(rt.color_scheme, wt.color_scheme);
    EXPECT_EQ(rt.font_name, wt.font_name);
    EXPECT_EQ(rt.font_size, wt.font_size);
    EXPECT_EQ(rt.code_page, wt.code_page);
    EXPECT_EQ(rt.cursor_type, wt.cursor_type);
    EXPECT_EQ(rt.cursor_interval, wt.cursor_interval);
    EXPECT_EQ(rt.scrollback, wt.scrollback);
}

void expect_same_group(const host_group& read, const host_group& written) {
    EXPECT_EQ(read.name, written.name);
    ASSERT_EQ(read.nodes.size(), written.nodes.size()) << written.name;
    for (std::size_t i = 0; i < read.nodes.size(); ++i) {
        const auto& r = read.nodes[i].item;
        const auto& w = written.nodes[i].item;
        ASSERT_EQ(r.index(), w.index()) << written.name << " node " << i;
        if (const auto* g = std::get_if<host_group>(&w))
            expect_same_group(std::get<host_group>(r), *g);
        else
            expect_same_host(std::get<host_record>(r), std::get<host_record>(w));
    }
}

std::vector<std::string> names(const host_group& root) {
    std::vector<std::string> result;
    for (const host_record* h : flatten(root))
        result.push_back(h->name);
    return result;
}

TEST_F(HostCatalogue, SaveAndLoadKeepEveryHostAndNeverThePlainPassword) {
    host_param written(*box_);
    written.root() = sample_catalogue();
    const std::string text = saved(written);
    EXPECT_EQ(text.find("hunter2"), std::string::npos) << text;
    EXPECT_NE(text.find("Protocol=\"Mosh\""), std::string::npos) << text;
    EXPECT_NE(text.find("View=\"undef\""), std::string::npos) << text;

    const auto read = load(text);
    expect_same_group(read->root(), written.root());
}

TEST_F(HostCatalogue, ReadingTheStoredFormat) {
    const auto hosts = load(R"(
      <HostManager>
        <HostGroup Name="Elsewhere"><Host Name="ignored" Protocol="SSH2"/></HostGroup>
        <HostGroup Name="All Hosts">
          <Host Protocol="SSH2" View="Explorer">
            <KeepAlive Enable="True" Interval="30"/>
            <Password>jJqcjZqL</Password>
            <Port>99999999999</Port>
            <FontSize>-3</FontSize>
          </Host>
          <HostGroup Name=""><Host Name="" Uuid="AB" Protocol="Telnet"><Port>x</Port></Host></HostGroup>
          <Host Name="serial" Protocol="serial"><ComPort>3</ComPort></Host>
        </HostGroup>
        <HostGroup Name="All Hosts"><Host Name="second root"/></HostGroup>
      </HostManager>)");
    const host_group& root = hosts->root();
    EXPECT_EQ(root.name, "All Hosts");
    ASSERT_EQ(root.nodes.size(), 3u);
    const auto& lost_group = std::get<host_group>(root.nodes[0].item);
    EXPECT_EQ(lost_group.name, "lost") << "sub-groups come before the hosts";
    EXPECT_EQ(names(root), (std::vector<std::string>{"lost", "lost", "serial"}));

    const auto& lost_host = std::get<host_record>(lost_group.nodes[0].item);
    EXPECT_EQ(lost_host.uuid, "AB");
    EXPECT_EQ(lost_host.connection.telnet.port, 0);

    const auto& ssh = std::get<host_record>(root.nodes[1].item);
    EXPECT_EQ(ssh.uuid, "");
    EXPECT_EQ(ssh.view_kind, view_terminal) << "only the exact \"explorer\" opens an explorer";
    EXPECT_FALSE(ssh.connection.ssh2.keep_alive) << "only the exact \"true\" enables";
    EXPECT_EQ(ssh.connection.ssh2.interval, 30u);
    EXPECT_EQ(ssh.connection.ssh2.password, "secret") << "the older scrambled form";
    EXPECT_EQ(ssh.connection.ssh2.username, "") << "a missing element keeps the default";

    const auto& unknown = std::get<host_record>(root.nodes[2].item);
    EXPECT_EQ(unknown.connection.kind, kind_unknown) << "protocol names are case-sensitive";
    EXPECT_EQ(unknown.protocol_name, "serial");
    EXPECT_EQ(unknown.connection.serial.com_port, 1) << "an unknown protocol reads no fields";

    const std::string text = saved(*hosts);
    EXPECT_NE(text.find("<Password>v1:"), std::string::npos) << "rewritten sealed: " << text;
    EXPECT_NE(text.find("Protocol=\"serial\""), std::string::npos) << text;
}

// A document from before the tunnels were stored has no "Tunnels" element,
// and saving it back adds none.
TEST_F(HostCatalogue, HostsWithoutTunnelsSaveBackByteForByte) {
    host_param hosts(*box_);
    hosts.root() = group("All Hosts", {{host("plain", kind_ssh2)}});
    const std::string before = saved(hosts);
    EXPECT_EQ(before.find("Tunnel"), std::string::npos) << before;
    EXPECT_EQ(saved(*load(before)), before);

    const std::string stored = R"(<Host Name="t" Protocol="SSH2"><Tunnels>)"
                               R"(<Tunnel>-L 127.0.0.1:8080:[fe80::1]:80</Tunnel>)"
                               R"(<Tunnel>-X nonsense</Tunnel><Tunnel>-D 1080</Tunnel>)"
                               R"(</Tunnels></Host>)";
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(stored.c_str()));
    const host_record read = load_host(doc.child("Host"), *box_);
    EXPECT_EQ(read.connection.ssh2.forwards,
              (std::vector<forward_rule>{{forward_kind::local, "127.0.0.1", 8080, "fe80::1", 80},
                                         {forward_kind::dynamic, "", 1080, "", 0}}))
        << "a rule that does not parse is skipped";
}

TEST_F(HostCatalogue, WithoutAnAllHostsRootTheTreeStays) {
    for (const char* xml :
         {R"(<HostManager><HostGroup Name="all hosts"><Host/></HostGroup></HostManager>)",
          R"(<HostManager><HostGroup><Host/></HostGroup></HostManager>)", R"(<HostManager/>)"}) {
        const auto hosts = load(xml);
        EXPECT_EQ(hosts->root().name, "All Hosts") << xml;
        EXPECT_TRUE(hosts->root().nodes.empty()) << xml;
    }
}

TEST_F(HostCatalogue, AStoredPasswordThatDoesNotOpenIsLeftEmpty) {
    const platform::secret_box other(folder_ + "/other-key");
    pugi::xml_document doc;
    host_record written = host("h", kind_ssh2);
    written.connection.ssh2.password = "secret";
    save_host(doc, written, other);
    EXPECT_EQ(load_host(doc.child("Host"), other).connection.ssh2.password, "secret");
    EXPECT_EQ(load_host(doc.child("Host"), *box_).connection.ssh2.password, "");
}

// A host that keeps the starting rules writes no "Highlighting" element, so
// documents from before the rules read and save back unchanged; changed
// rules, a switched-off set and an emptied list all come back as written.
TEST_F(HostCatalogue, HighlightRulesAreStoredOnlyWhenChanged) {
    const auto round_trip = [this](const host_record& written, std::string* text = nullptr) {
        pugi::xml_document doc;
        save_host(doc, written, *box_);
        if (text) {
            std::ostringstream out;
            doc.save(out);
            *text = out.str();
        }
        return load_host(doc.child("Host"), *box_);
    };
    const host_record plain = host("plain", kind_telnet);
    std::string first;
    std::string second;
    const host_record read = round_trip(plain, &first);
    EXPECT_EQ(first.find("Highlighting"), std::string::npos) << first;
    EXPECT_EQ(read.terminal.highlights, highlight_settings{});
    round_trip(read, &second);
    EXPECT_EQ(second, first);

    highlight_rule code;
    code.pattern = R"(\bE\d{3}\b)";
    code.regex = true;
    code.match_case = true;
    code.background = 0x00FFFF;
    host_record changed = host("changed", kind_telnet);
    changed.terminal.highlights.enabled = false;
    changed.terminal.highlights.rules.push_back(code);
    host_record emptied = host("emptied", kind_telnet);
    emptied.terminal.highlights.rules.clear();
    for (const host_record& h : {changed, emptied}) {
        std::string text;
        EXPECT_EQ(round_trip(h, &text).terminal.highlights, h.terminal.highlights) << text;
        EXPECT_NE(text.find("<Highlighting"), std::string::npos) << text;
    }
}

TEST_F(HostCatalogue, HostileNestingIsCutNotFatal) {
    constexpr int depth = 100000;
    std::string xml = "<HostManager><HostGroup Name=\"All Hosts\">";
    for (int i = 0; i < depth; ++i)
        xml += "<HostGroup Name=\"g\"><Host Name=\"h\"/>";
    for (int i = 0; i < depth; ++i)
        xml += "</HostGroup>";
    xml += "</HostGroup></HostManager>";
    const auto hosts = load(xml);
    const std::size_t kept = flatten(hosts->root()).size();
    EXPECT_GE(kept, 50u) << "any sane nesting is read";
    EXPECT_LT(kept, 1000u);
    EXPECT_FALSE(saved(*hosts).empty());
}

TEST(HostTree, LookUpsAndWriteBacksByUuid) {
    auto named = [](const char* name, const char* uuid) {
        host_record r = host(name, kind_ssh2);
        r.uuid = uuid;
        return host_node{r};
    };
    // The same uuid three times: the look-up takes the first in depth-first
    // order, the write-backs the last.
    host_group root = group("All Hosts", {{group("A", {named("a", "D"), named("x", "X")})},
                                          named("b", "D"),
                                          {group("B", {{group("C", {named("c", "D")})}})}});
    EXPECT_EQ(names(root), (std::vector<std::string>{"a", "x", "b", "c"}));
    ASSERT_NE(find_host(root, "D"), nullptr);
    EXPECT_EQ(find_host(root, "D")->name, "a");
    EXPECT_EQ(find_host(root, "X")->name, "x");
    EXPECT_EQ(find_host(root, "none"), nullptr);
    EXPECT_EQ(find_host(root, ""), nullptr);

    EXPECT_TRUE(update_host_login(root, "D", "root", std::nullopt));
    EXPECT_TRUE(update_host_login(root, "D", std::nullopt, "pw"));
    const auto& c = std::get<host_record>(
        std::get<host_group>(std::get<host_group>(root.nodes[2].item).nodes[0].item).nodes[0].item);
    EXPECT_EQ(c.connection.ssh2.username, "root");
    EXPECT_EQ(c.connection.ssh2.password, "pw");
    EXPECT_EQ(find_host(root, "D")->connection.ssh2.username, "");

    host_record edited = *find_host(root, "X");
    edited.name = "renamed";
    edited.connection.kind = kind_telnet;
    EXPECT_TRUE(replace_host(root, edited));
    EXPECT_EQ(names(root), (std::vector<std::string>{"a", "renamed", "b", "c"}));
    EXPECT_EQ(find_host(root, "X")->connection.kind, kind_telnet);

    const host_group before = root;
    edited.uuid = "none";
    EXPECT_FALSE(replace_host(root, edited));
    EXPECT_FALSE(update_host_login(root, "none", "u", "p"));
    EXPECT_EQ(names(root), names(before));
}

TEST(HostTree, GroupsByPathAndTheHostsTheyHold) {
    auto named = [](const char* uuid) {
        host_record r = host(uuid, kind_ssh2);
        r.uuid = uuid;
        return host_node{r};
    };
    // "Lab" twice among the root's children: a path names the first.
    const host_group root =
        group("All Hosts", {{group("Lab", {named("A"), {group("Rack", {named("B")})}})},
                            named("C"),
                            {group("Lab", {named("D")})},
                            {group("Office", {})}});
    EXPECT_EQ(group_paths(root),
              (std::vector<group_path>{{"Lab"}, {"Lab", "Rack"}, {"Lab"}, {"Office"}}));
    EXPECT_EQ(find_group(root, {}), &root);
    ASSERT_NE(find_group(root, {"Lab", "Rack"}), nullptr);
    EXPECT_EQ(find_group(root, {"Lab", "Rack"})->name, "Rack");
    EXPECT_EQ(find_group(root, {"Rack"}), nullptr);
    EXPECT_EQ(find_group(root, {"Lab", "Nowhere"}), nullptr);

    const host_group& lab = *find_group(root, {"Lab"});
    EXPECT_TRUE(holds_host(lab, "A"));
    EXPECT_TRUE(holds_host(lab, "B")); // in a subgroup
    EXPECT_FALSE(holds_host(lab, "C"));
    EXPECT_FALSE(holds_host(lab, "D")); // in the other "Lab"
    EXPECT_FALSE(holds_host(lab, ""));
    EXPECT_FALSE(holds_host(*find_group(root, {"Office"}), "A"));
}

TEST(HostRecord, ANewRecordHasAFreshUuidAndTheDefaults) {
    const host_record a = make_host_record(), b = make_host_record();
    EXPECT_EQ(a.uuid.size(), 32u);
    EXPECT_NE(a.uuid, b.uuid);
    EXPECT_EQ(a.name, "");
    EXPECT_EQ(a.connection.kind, kind_ssh2);
    EXPECT_EQ(a.view_kind, view_terminal);
    EXPECT_EQ(a.terminal.font_name, ""); // the system's fixed-pitch font
    EXPECT_EQ(a.terminal.font_size, 10);
    EXPECT_EQ(a.terminal.code_page, 65001);
    EXPECT_EQ(a.terminal.scrollback, 1000);
}

} // namespace
