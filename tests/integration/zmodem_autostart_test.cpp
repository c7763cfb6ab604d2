// `sz` typed on a remote shell over SSH2 starts a ZMODEM download by
// itself: the session tells its window, holds the line, and the transfer
// the window then begins brings the file across whole.

#include "platform/code_page.h"
#include "platform/messages.h"
#include "session/create_protocol.h"
#include "session/ssh2_host_key.h"
#include "sshd_fixture.h"
#include "support/message_recorder.h"
#include "support/temp_folder.h"
#include "support/wait.h"
#include "terminal/terminal_session.h"
#include "transfer/make_transfer.h"

#include <fstream>
#include <random>
#include <sstream>

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test_support::wait_until;

namespace {

// Accepts the private server's host key once; every other question is declined.
class accept_host_key final : public message_target {
  public:
    void post(unsigned, std::uintptr_t, std::intptr_t) override {}
    std::intptr_t send(unsigned msg, std::uintptr_t, std::intptr_t, std::stop_token) override {
        return msg == WM_SSH2_HOST_KEY ? host_key_accept_once : 0;
    }
};

class ZmodemAutostart : public sshd_suite<> {};

TEST_F(ZmodemAutostart, SzOnTheRemoteShellStartsADownload) {
    const fs::path remote = sshd_->make_folder("zmodem-out");
    std::string bytes(300000, '\0');
    std::mt19937 random(7);
    for (char& c : bytes)
        c = static_cast<char>(random());
    std::ofstream(remote / "board.img", std::ios::binary) << bytes;
    fs::permissions(remote, fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
    test_support::temp_folder downloads;

    accept_host_key prompts;
    test_support::message_recorder window;
    terminal_session terminal(&window, platform::cp_utf8);
    const auto session =
        create_protocol(sshd_->login(), view_terminal, "host-uuid", "xterm", &prompts);
    session->set_owner(&window, &terminal);
    ASSERT_EQ(session->start(), 1);
    ASSERT_TRUE(wait_until([&] { return session->state() == state_connected; }, 10s));
    ASSERT_TRUE(terminal.input().push("cd " + remote.string() + " && sz board.img\n"));

    ASSERT_TRUE(wait_until([&] { return window.count(WM_ZMODEM_DETECTED) == 1; }, 10s));
    for (const auto& message : window.posted()) {
        if (message.msg == WM_ZMODEM_DETECTED) {
            EXPECT_EQ(message.wparam, 0u) << "the host sends";
        }
    }
    const std::shared_ptr<transfer_engine> engine =
        make_transfer({transfer_protocol::zmodem, false, {}, downloads.string()});
    ASSERT_TRUE(session->transfer().begin(engine));
    ASSERT_TRUE(wait_until([&] { return window.count(WM_LINE_TRANSFER_END) == 1; }, 30s));
    EXPECT_EQ(engine->state(), transfer_state::done) << engine->progress().error;
    std::ifstream in(downloads.path() / "board.img", std::ios::binary);
    std::ostringstream got;
    got << in.rdbuf();
    EXPECT_TRUE(got.str() == bytes) << got.str().size() << " bytes arrived";
    EXPECT_EQ(session->stop(), 1);
}

} // namespace
