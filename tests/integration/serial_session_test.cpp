// Serial sessions over a socat pty pair mapped to a COM number through the
// config folder's comports/ link: bytes both ways, a port that vanishes and
// comes back, and a busy one.

#include "platform/message_target.h"
#include "platform/messages.h"
#include "platform/serial_port.h"
#include "session/create_protocol.h"
#include "session/serial.h"
#include "support/child_process.h"
#include "support/message_recorder.h"
#include "support/temp_folder.h"
#include "terminal/terminal_session.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <mutex>
#include <termios.h>

namespace fs = std::filesystem;
using test_support::wait_until;

namespace {

using test_support::message_recorder;

constexpr unsigned com_port = 7;

// A pty pair from socat: COM7 leads to end "a", the test holds end "b".
class SerialSession : public testing::Test {
  protected:
    void SetUp() override {
        peer_path_ = appdata_.folder() / "b";
        if (!start_socat()) GTEST_SKIP() << "socat is not installed";
        ASSERT_TRUE(pair_made()) << "socat made no pty pair";
        fs::create_directory(appdata_.folder() / "comports");
        fs::create_symlink(device_path(),
                           appdata_.folder() / "comports" / ("COM" + std::to_string(com_port)));
    }

    fs::path device_path() const { return appdata_.folder() / "a"; }

    // The pair, under the same two names every time it is made.
    bool start_socat() {
        socat_.reset();
        fs::remove(device_path());
        fs::remove(peer_path_);
        socat_ = std::make_unique<test_support::child_process>(
            std::vector<std::string>{"socat", "pty,raw,echo=0,link=" + device_path().string(),
                                     "pty,raw,echo=0,link=" + peer_path_.string()});
        return socat_->started();
    }
    bool pair_made() const {
        return wait_until([&] { return fs::exists(device_path()) && fs::exists(peer_path_); });
    }
    bool make_pair() { return start_socat() && pair_made(); }

    static protocol_param serial_block() {
        protocol_param block;
        block.kind = kind_serial;
        block.serial.com_port = com_port;
        block.serial.baudrate = 115200;
        block.serial.databits = 8;
        block.serial.parity = 2; // even
        block.serial.stopbits = 0;
        return block;
    }
    // A session with its worker.
    static std::unique_ptr<protocol> make_serial() {
        return create_protocol(serial_block(), view_terminal, "", "xterm");
    }
    // The transport alone, driven by the test.
    static std::unique_ptr<serial> make_line() {
        auto line = std::make_unique<serial>();
        line->set_param(serial_block());
        return line;
    }

    // The test's end of the line, raw like the session's.
    int open_peer() const {
        const int fd = ::open(peer_path_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        termios t{};
        if (fd >= 0 && tcgetattr(fd, &t) == 0) {
            cfmakeraw(&t);
            tcsetattr(fd, TCSANOW, &t);
        }
        return fd;
    }

    test_support::temp_appdata appdata_;
    fs::path peer_path_;
    std::unique_ptr<test_support::child_process> socat_;
};

// Reads from `read_some` until `count` bytes came or two seconds passed.
template <class Read> std::string collect(std::size_t count, Read read_some) {
    std::string got;
    wait_until(
        [&] {
            char buffer[256];
            const int n = read_some(buffer, sizeof buffer);
            if (n > 0) got.append(buffer, static_cast<std::size_t>(n));
            return got.size() >= count;
        },
        std::chrono::seconds(2));
    return got;
}

const std::string every_byte = [] {
    std::string bytes;
    for (int i = 0; i < 256; ++i)
        bytes += static_cast<char>(i);
    return bytes;
}();

TEST_F(SerialSession, ExchangesEveryByteValueBothWaysAt115200_8E1) {
    const std::unique_ptr<serial> line = make_line();
    ASSERT_EQ(line->open(), 0);
    const int peer = open_peer();
    ASSERT_GE(peer, 0);

    // The worker writes 64 bytes at most per pass.
    for (std::size_t at = 0; at < every_byte.size(); at += 64)
        ASSERT_EQ(line->write({every_byte.data() + at, 64}), 64);
    EXPECT_EQ(collect(256, [&](char* b, std::size_t n) { return int(::read(peer, b, n)); }),
              every_byte);

    ASSERT_EQ(::write(peer, every_byte.data(), every_byte.size()), 256);
    EXPECT_EQ(collect(256, [&](char* b, std::size_t n) { return line->read({b, n}); }), every_byte);

    char idle[16];
    EXPECT_EQ(line->read(idle), 0);
    ::close(peer);
    line->close();
}

// Unplugged, or a board that resets its USB: the session says so, opens the
// device again as soon as it is back, and shows what it sends from then on.
TEST_F(SerialSession, WaitsForAVanishedPortAndReadsItAgainWhenItIsBack) {
    const std::unique_ptr<protocol> line = make_serial();
    message_recorder window;
    terminal_session terminal(&window, 65001);
    line->set_owner(&window, &terminal);
    ASSERT_EQ(line->start(), 1);
    ASSERT_TRUE(wait_until([&] { return line->state() == state_connected; }));

    const std::string device = platform::serial_device(com_port);
    socat_->stop();
    ASSERT_TRUE(wait_until([&] { return window.count(WM_SESSION_WAITING) == 1; }));
    EXPECT_EQ(line->state(), state_connecting);
    const session_end drop = line->last_drop();
    EXPECT_EQ(drop.what, session_end::cause::device_removed);
    EXPECT_EQ(drop.subject, device);

    ASSERT_TRUE(make_pair());
    ASSERT_TRUE(wait_until([&] { return window.count(WM_SESSION_BACK) == 1; }));
    EXPECT_EQ(line->state(), state_connected);
    const int peer = open_peer();
    ASSERT_GE(peer, 0);
    ASSERT_EQ(::write(peer, "booted\r\n", 8), 8);
    EXPECT_TRUE(wait_until([&] { return terminal.received_bytes().total() >= 8; }));
    const std::vector<std::string> lines = terminal.received_bytes().lines().lines;
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("|booted..|"), std::string::npos) << lines.back();
    ::close(peer);

    // Gone again: a stop ends the waiting at once, and nothing is left to tell.
    socat_->stop();
    ASSERT_TRUE(wait_until([&] { return window.count(WM_SESSION_WAITING) == 2; }));
    EXPECT_EQ(line->stop(), 1);
    EXPECT_FALSE(line->end_reason());
    EXPECT_EQ(window.states(),
              (std::vector<int>{state_connecting, state_connected, state_connecting,
                                state_connected, state_connecting, state_closed}));
}

TEST_F(SerialSession, ABusyPortDoesNotOpen) {
    const std::unique_ptr<serial> first = make_line();
    ASSERT_EQ(first->open(), 0);

    const std::unique_ptr<protocol> second = make_serial();
    message_recorder window;
    terminal_session terminal(&window, 65001);
    second->set_owner(&window, &terminal);
    ASSERT_EQ(second->start(), 1);
    EXPECT_TRUE(wait_until([&] { return window.states().size() == 2; }));
    second->stop();
    EXPECT_EQ(window.states(), (std::vector<int>{state_connecting, state_closed}));

    first->close();
    EXPECT_EQ(second->get_transport().open(), 0) << "the port is free again";
    second->get_transport().close();
}

} // namespace
