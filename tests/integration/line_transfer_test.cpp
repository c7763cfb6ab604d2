// File transfers over a serial session against lrzsz on the far end of a
// socat pty pair: every protocol both ways with the sizes around block
// edges and a large one, byte for byte, and a ZMODEM download whose sender is killed
// halfway, taken up again by a second transfer.

#include "platform/messages.h"
#include "session/create_protocol.h"
#include "support/child_process.h"
#include "support/message_recorder.h"
#include "support/temp_folder.h"
#include "terminal/terminal_session.h"
#include "transfer/make_transfer.h"

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test_support::wait_until;

namespace {

constexpr unsigned com_port = 9;

std::string test_bytes(std::size_t size) {
    std::mt19937 random(static_cast<unsigned>(size));
    std::string bytes(size, '\0');
    for (char& c : bytes)
        c = static_cast<char>(random());
    if (!bytes.empty() && bytes.back() == '\x1a') bytes.back() = 'x';
    return bytes;
}

void write_file(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A serial session on COM9, one end of a pty pair; lrzsz runs on the other.
class LineTransfer : public testing::Test {
  protected:
    void SetUp() override {
        const fs::path ours = appdata_.folder() / "a";
        peer_line_ = appdata_.folder() / "b";
        socat_ = std::make_unique<test_support::child_process>(
            std::vector<std::string>{"socat", "pty,raw,echo=0,link=" + ours.string(),
                                     "pty,raw,echo=0,link=" + peer_line_.string()});
        if (!socat_->started()) GTEST_SKIP() << "socat is not installed";
        if (test_support::run_to_end({"sz", "--version"}) != 0)
            GTEST_SKIP() << "lrzsz is not installed";
        ASSERT_TRUE(wait_until([&] { return fs::exists(ours) && fs::exists(peer_line_); }));
        fs::create_directory(appdata_.folder() / "comports");
        fs::create_symlink(ours,
                           appdata_.folder() / "comports" / ("COM" + std::to_string(com_port)));
        fs::create_directory(mine_);
        protocol_param block;
        block.kind = kind_serial;
        block.serial.com_port = com_port;
        block.serial.baudrate = 115200;
        session_ = create_protocol(block, view_terminal, "", "xterm");
        session_->set_owner(&window_, &terminal_);
        ASSERT_EQ(session_->start(), 1);
        ASSERT_TRUE(wait_until([&] { return session_->state() == state_connected; }));
    }
    void TearDown() override {
        if (session_) session_->stop();
    }

    // Runs `engine` against `peer` (run in `peer_folder`); true when both
    // ended well. lrzsz's rx lingers for seconds after the last EOT: with
    // `arrived` given, the peer is done once that holds.
    bool transfer(std::shared_ptr<transfer_engine> engine, const std::vector<std::string>& peer,
                  const fs::path& peer_folder, bool peer_first,
                  const std::function<bool()>& arrived = {}) {
        const int ends = window_.count(WM_LINE_TRANSFER_END);
        std::unique_ptr<test_support::child_process> program;
        const auto start_peer = [&] {
            program = std::make_unique<test_support::child_process>(
                peer, appdata_.folder() / "peer.err", peer_folder, peer_line_);
        };
        // A receiver asks at once and again only seconds later: let the
        // peer settle first, so the first request is not lost.
        if (peer_first) {
            start_peer();
            std::this_thread::sleep_for(300ms);
        }
        if (!session_->transfer().begin(engine)) return false;
        if (!peer_first) start_peer();
        const bool ended =
            wait_until([&] { return window_.count(WM_LINE_TRANSFER_END) > ends; }, 60s);
        if (arrived && wait_until(arrived, 10s))
            return ended && engine->state() == transfer_state::done;
        const int status = program->wait(10s);
        EXPECT_TRUE(ended);
        EXPECT_EQ(engine->state(), transfer_state::done) << "error: " << engine->progress().error;
        EXPECT_EQ(status, 0) << read_file(appdata_.folder() / "peer.err");
        return ended && engine->state() == transfer_state::done && status == 0;
    }

    test_support::temp_appdata appdata_;
    fs::path peer_line_;
    const fs::path mine_ = appdata_.folder() / "mine";
    std::unique_ptr<test_support::child_process> socat_;
    test_support::message_recorder window_;
    terminal_session terminal_{&window_, 65001};
    std::unique_ptr<protocol> session_;
};

struct peer_case {
    const char* name;
    transfer_protocol protocol;
    bool we_send;
    std::vector<std::string> peer; // "f" is the file's name on the peer's side
    std::size_t padding;           // XMODEM pads the last block with SUB up to this
};

class EveryProtocol : public LineTransfer, public testing::WithParamInterface<peer_case> {};

TEST_P(EveryProtocol, EverySizeArrivesByteForByte) {
    const peer_case& c = GetParam();
    // XMODEM and YMODEM wait for an answer to every block: their largest
    // case is smaller, to keep the test quick.
    const std::size_t large =
        c.protocol == transfer_protocol::zmodem ? (1u << 20) + 1 : (64u << 10) + 1;
    for (const std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{127},
                                   std::size_t{128}, std::size_t{1024}, large}) {
        SCOPED_TRACE(size);
        // XMODEM cannot say "empty": rx makes the empty file but never
        // acknowledges the lone EOT.
        if (size == 0 && c.padding > 0) continue;
        const fs::path peer_folder = appdata_.folder() / ("peer-" + std::to_string(size));
        fs::create_directory(peer_folder);
        const std::string bytes = test_bytes(size);
        fs::path arrived;
        std::shared_ptr<transfer_engine> engine;
        if (c.we_send) {
            write_file(mine_ / "f", bytes);
            engine = make_transfer({c.protocol, true, {(mine_ / "f").string()}, {}});
            arrived = peer_folder / "f";
        } else {
            write_file(peer_folder / "f", bytes);
            const bool batch =
                c.protocol == transfer_protocol::ymodem || c.protocol == transfer_protocol::zmodem;
            fs::remove_all(mine_);
            fs::create_directory(mine_);
            arrived = mine_ / "f";
            engine =
                make_transfer({c.protocol, false, {}, batch ? mine_.string() : arrived.string()});
        }
        // lrzsz's receivers linger after the last block: the file is done
        // once it has its whole size (XMODEM's padded up to a block).
        const auto in_place = [&] {
            std::error_code ignored;
            const std::uintmax_t have = fs::file_size(arrived, ignored);
            if (ignored) return false;
            return c.padding > 0 ? have >= size && have % 128 == 0 : have == size;
        };
        if (!transfer(engine, c.peer, peer_folder, !c.we_send,
                      c.we_send ? std::function<bool()>(in_place) : nullptr))
            continue;
        std::string got = read_file(arrived);
        if (c.padding > 0 && got.size() > bytes.size()) {
            // What XMODEM adds to a file is SUBs up to a whole block.
            EXPECT_LT(got.size() - bytes.size(), c.padding);
            EXPECT_EQ(got.find_first_not_of('\x1a', bytes.size()), std::string::npos);
            got.resize(bytes.size());
        }
        EXPECT_TRUE(got == bytes) << "got " << got.size() << " bytes";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lrzsz, EveryProtocol,
    testing::Values(
        peer_case{"XmodemSumSend", transfer_protocol::xmodem_checksum, true, {"rx", "f"}, 128},
        peer_case{"XmodemCrcSend", transfer_protocol::xmodem_crc, true, {"rx", "-c", "f"}, 128},
        peer_case{"Xmodem1kSend", transfer_protocol::xmodem_1k, true, {"rx", "-c", "f"}, 1024},
        peer_case{"XmodemSumReceive", transfer_protocol::xmodem_checksum, false, {"sx", "f"}, 0},
        peer_case{"XmodemCrcReceive", transfer_protocol::xmodem_crc, false, {"sx", "f"}, 0},
        peer_case{"Xmodem1kReceive", transfer_protocol::xmodem_1k, false, {"sx", "-k", "f"}, 0},
        peer_case{"YmodemSend", transfer_protocol::ymodem, true, {"rb"}, 0},
        peer_case{"YmodemReceive", transfer_protocol::ymodem, false, {"sb", "f"}, 0},
        peer_case{"ZmodemSend", transfer_protocol::zmodem, true, {"rz"}, 0},
        peer_case{"ZmodemReceive", transfer_protocol::zmodem, false, {"sz", "f"}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The sender dies with a quarter or more of a file sent: what arrived stays,
// and the next `sz` of the same file sends only the rest.
TEST_F(LineTransfer, ZmodemTakesUpAPartialFileAfterTheSenderDied) {
    const fs::path peer_folder = appdata_.folder() / "peer";
    fs::create_directory(peer_folder);
    const std::string bytes = test_bytes(8u << 20);
    write_file(peer_folder / "image.bin", bytes);

    const auto first = std::shared_ptr<transfer_engine>(
        make_transfer({transfer_protocol::zmodem, false, {}, mine_.string()}));
    test_support::child_process sender({"sz", "image.bin"}, {}, peer_folder, peer_line_);
    ASSERT_TRUE(session_->transfer().begin(first));
    ASSERT_TRUE(wait_until([&] { return first->progress().bytes >= bytes.size() / 4; }, 30s));
    ASSERT_TRUE(sender.signal(SIGKILL));
    first->request_cancel();
    ASSERT_TRUE(wait_until([&] { return window_.count(WM_LINE_TRANSFER_END) == 1; }));
    const std::string partial = read_file(mine_ / "image.bin");
    ASSERT_LT(partial.size(), bytes.size());
    ASSERT_GE(partial.size(), bytes.size() / 4);
    EXPECT_TRUE(partial == bytes.substr(0, partial.size()));

    // Our cancel reached the line after the sender died; nobody read it, and
    // the next sender must not take it for its own peer's.
    std::this_thread::sleep_for(200ms);
    if (const int line = open(peer_line_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK); line >= 0) {
        tcflush(line, TCIFLUSH);
        close(line);
    }

    auto second = std::shared_ptr<transfer_engine>(
        make_transfer({transfer_protocol::zmodem, false, {}, mine_.string()}));
    ASSERT_TRUE(transfer(second, {"sz", "image.bin"}, peer_folder, false));
    EXPECT_TRUE(read_file(mine_ / "image.bin") == bytes);
    EXPECT_FALSE(fs::exists(mine_ / "image.bin.1"));
    EXPECT_EQ(second->progress().total_bytes, bytes.size() - partial.size());
}

} // namespace
