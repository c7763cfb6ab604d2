// The reader of ~/.ssh/config against what ssh itself obtains from the same
// texts, and the import of its hosts into the catalogue.

#include "session/ssh_config.h"
#include "session/ssh_config_import.h"
#include "support/temp_folder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>

namespace {

using files = std::map<std::string, std::string>; // below the fake ~/.ssh

struct config_case {
    int line;
    files texts; // "config" is the file read
    std::string host;
    std::string hostname, user;
    std::optional<std::uint16_t> port;
    std::vector<std::string> identity_files; // "~" stands for the fake home
    std::string proxy_jump;
    std::vector<forward_rule> forwards = {};
};

class SshConfig : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(home_.made());
        old_home_ = std::getenv("HOME") ? std::getenv("HOME") : "";
        setenv("HOME", home_.string().c_str(), 1);
        std::filesystem::create_directories(ssh_folder());
    }
    void TearDown() override { setenv("HOME", old_home_.c_str(), 1); }

    std::string ssh_folder() const { return home_.string() + "/.ssh"; }
    void write(const files& texts) const {
        std::filesystem::remove_all(ssh_folder());
        for (const auto& [name, text] : texts) {
            const std::filesystem::path path = ssh_folder() + "/" + name;
            std::filesystem::create_directories(path.parent_path());
            std::ofstream(path) << text;
        }
    }
    std::string home() const { return home_.string(); }

  private:
    test_support::temp_folder home_{"vantrel-ssh-config"};
    std::string old_home_;
};

TEST_F(SshConfig, ObtainsWhatSshObtains) {
    const std::vector<config_case> cases = {
        {__LINE__,
         {{"config", "Host box\n  HostName 10.0.0.5\n  User ops\n  Port 2200\n"}},
         "box",
         "10.0.0.5",
         "ops",
         2200,
         {},
         ""},
        // The first value obtained wins, whichever block gave it.
        {__LINE__,
         {{"config",
           "Host box\n User first\nHost *\n User second\n Port 2022\nHost box\n Port 1\n"}},
         "box",
         "",
         "first",
         2022,
         {},
         ""},
        // Lines before any Host apply to every host; keywords ignore case
        // and may be joined to their value by "=".
        {__LINE__,
         {{"config", "user=early\nHOST box\nuSeR late\n"}},
         "box",
         "",
         "early",
         {},
         {},
         ""},
        // Patterns: "*", "?", several names, and a negation that vetoes.
        {__LINE__,
         {{"config", "Host *.lab !gw.lab\n User labuser\n"}},
         "db.lab",
         "",
         "labuser",
         {},
         {},
         ""},
        {__LINE__,
         {{"config", "Host *.lab !gw.lab\n User labuser\n"}},
         "gw.lab",
         "",
         "",
         {},
         {},
         ""},
        {__LINE__, {{"config", "Host web? other\n Port 8022\n"}}, "web1", "", "", 8022, {}, ""},
        {__LINE__, {{"config", "Host web? other\n Port 8022\n"}}, "web12", "", "", {}, {}, ""},
        {__LINE__, {{"config", "Host !x\n User only-negated\n"}}, "y", "", "", {}, {}, ""},
        // Every IdentityFile counts, in order, with "~" and tokens expanded.
        {__LINE__,
         {{"config",
           "Host box\n IdentityFile ~/.ssh/id_%h\nHost *\n IdentityFile \"/keys/a b\"\n"}},
         "box",
         "",
         "",
         {},
         {"~/.ssh/id_box", "/keys/a b"},
         ""},
        // HostName's %h is the name typed; a bad port is skipped.
        {__LINE__,
         {{"config", "Host box\n HostName %h.example\n Port 99999\n Port 23\n"}},
         "box",
         "box.example",
         "",
         23,
         {},
         ""},
        // Relative includes come from ~/.ssh, globs in sorted order; an
        // include inside a block applies only when the block does.
        {__LINE__,
         {{"config", "Include conf.d/*.conf\nHost *\n User fallback\n"},
          {"conf.d/b.conf", "Host box\n User from-b\n"},
          {"conf.d/a.conf", "Host box\n User from-a\n Port 2001\n"}},
         "box",
         "",
         "from-a",
         2001,
         {},
         ""},
        {__LINE__,
         {{"config", "Host other\n Include extra\nHost box\n Port 7\n"},
          {"extra", "Host *\n User never\n"}},
         "box",
         "",
         "",
         7,
         {},
         ""},
        {__LINE__,
         {{"config", "Host box\n Include extra\n Port 8\n"}, {"extra", "Host nothing\n Port 9\n"}},
         "box",
         "",
         "",
         8,
         {},
         ""},
        // A missing include is no error; Match blocks and unknown
        // directives are skipped; ProxyJump is kept.
        {__LINE__,
         {{"config",
           "Include nowhere/*\nMatch host box\n User matched\nHost box\n Compression yes\n"
           " ProxyJump gw.lab\n"}},
         "box",
         "",
         "",
         {},
         {},
         "gw.lab"},
        // Every forward line counts, in order; a malformed one is skipped.
        {__LINE__,
         {{"config", "Host box\n LocalForward 8080 intranet:80\n"
                     " RemoteForward [::1]:9000 localhost:22\n DynamicForward 1080\n"
                     " LocalForward 8081\nHost *\n LocalForward 127.0.0.1:5432 db:5432\n"}},
         "box",
         "",
         "",
         {},
         {},
         "",
         {{forward_kind::local, "", 8080, "intranet", 80},
          {forward_kind::remote, "::1", 9000, "localhost", 22},
          {forward_kind::dynamic, "", 1080, "", 0},
          {forward_kind::local, "127.0.0.1", 5432, "db", 5432}}},
    };
    for (const config_case& c : cases) {
        write(c.texts);
        const ssh_host_settings got = ssh_config::read_users().settings_for(c.host);
        EXPECT_EQ(got.hostname, c.hostname) << "line " << c.line;
        EXPECT_EQ(got.user, c.user) << "line " << c.line;
        EXPECT_EQ(got.port, c.port) << "line " << c.line;
        std::vector<std::string> expected;
        for (const std::string& file : c.identity_files)
            expected.push_back(file.starts_with('~') ? home() + file.substr(1) : file);
        EXPECT_EQ(got.identity_files, expected) << "line " << c.line;
        EXPECT_EQ(got.proxy_jump, c.proxy_jump) << "line " << c.line;
        EXPECT_EQ(got.forwards, c.forwards) << "line " << c.line;
    }
}

TEST_F(SshConfig, AMissingFileReadsAsEmpty) {
    const ssh_config config = ssh_config::read_users();
    EXPECT_TRUE(config.host_names().empty());
    EXPECT_EQ(config.settings_for("box").user, "");
}

// Names without patterns become hosts with the "Host *" defaults; a second
// import updates them and keeps what the user set in the catalogue.
TEST_F(SshConfig, ImportMakesOneHostPerNameAndUpdatesItLater) {
    write({{"config",
            "Include more\nHost web db\n HostName %h.example\nHost *.lab gw\n User lab\n"
            "Host *\n User me\n Port 2222\n IdentityFile ~/.ssh/work\n DynamicForward 1080\n"},
           {"more", "Host cache\n Port 6000\n"}});
    host_group root{std::string(all_hosts), {}};
    host_group& group = ssh_config_group_of(root);
    EXPECT_EQ(import_ssh_config(group, ssh_config::read_users(), make_host_record), 4);
    ASSERT_EQ(group.nodes.size(), 4u);
    const auto host = [&](std::size_t i) -> host_record& {
        return std::get<host_record>(group.nodes[i].item);
    };
    EXPECT_EQ(host(0).name, "cache");
    EXPECT_EQ(host(0).connection.ssh2.port, 6000);
    EXPECT_EQ(host(1).name, "web");
    EXPECT_EQ(host(1).connection.ssh2.hostname, "web.example");
    EXPECT_EQ(host(1).connection.ssh2.username, "me");
    EXPECT_EQ(host(1).connection.ssh2.port, 2222);
    EXPECT_EQ(host(1).connection.ssh2.private_key, home() + "/.ssh/work");
    EXPECT_EQ(host(1).connection.ssh2.forwards,
              std::vector<forward_rule>{*parse_forward(forward_kind::dynamic, "1080")});
    EXPECT_EQ(host(3).name, "gw");
    EXPECT_EQ(host(3).connection.ssh2.hostname, "gw");
    EXPECT_EQ(host(3).connection.ssh2.username, "lab");

    const std::string uuid = host(1).uuid;
    host(1).terminal.font_size = 17;
    write({{"config", "Host web\n HostName new.example\n"}});
    EXPECT_EQ(
        import_ssh_config(ssh_config_group_of(root), ssh_config::read_users(), make_host_record),
        1);
    EXPECT_EQ(root.nodes.size(), 1u);
    ASSERT_EQ(group.nodes.size(), 4u);
    EXPECT_EQ(host(1).uuid, uuid);
    EXPECT_EQ(host(1).connection.ssh2.hostname, "new.example");
    EXPECT_EQ(host(1).terminal.font_size, 17);
}

// An imported host keeps the jump hosts `ssh NAME` would go through, as written.
TEST_F(SshConfig, ImportTakesProxyJump) {
    const struct {
        int line;
        std::string config;
        std::string jump_host;
    } cases[] = {
        {__LINE__, "Host box\n ProxyJump gw\n", "gw"},
        {__LINE__, "Host box\n ProxyJump ops@gw:2200,inner\n", "ops@gw:2200,inner"},
        {__LINE__, "Host box\nHost *\n ProxyJump gw\n", "gw"},
        {__LINE__, "Host box\n ProxyJump first\nHost *\n ProxyJump later\n", "first"},
        {__LINE__, "Host box\n ProxyJump none\n", "none"},
        {__LINE__, "Host box\n User ops\n", ""},
    };
    for (const auto& c : cases) {
        write({{"config", c.config}});
        host_group root{std::string(all_hosts), {}};
        host_group& group = ssh_config_group_of(root);
        ASSERT_EQ(import_ssh_config(group, ssh_config::read_users(), make_host_record), 1)
            << "line " << c.line;
        EXPECT_EQ(std::get<host_record>(group.nodes[0].item).connection.ssh2.jump_host, c.jump_host)
            << "line " << c.line;
    }
}

} // namespace
