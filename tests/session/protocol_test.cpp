#include "session/create_protocol.h"
#include "session/file_requests.h"
#include "support/message_recorder.h"
#include "support/wait.h"
#include "terminal/terminal_session.h"

#include <atomic>
#include <condition_variable>
#include <gtest/gtest.h>

namespace {

using test_support::message_recorder;
using test_support::wait_until;

using std::chrono::milliseconds;
using std::chrono::steady_clock;

// A transport whose connection is in the test's hands. Its read can block
// like a socket read that never returns until the socket is shut down.
class fake_transport : public transport {
  public:
    explicit fake_transport(message_target* prompts) : transport(kind_serial), prompts_(prompts) {}

    std::string get_title() const override { return "fake"; }
    void get_param(protocol_param&) const override {}
    void set_param(const protocol_param&) override {}
    void close() override { ++closes; }
    int read(std::span<char> buffer) override {
        if (stream_reads) {
            for (std::size_t i = 0; i < buffer.size(); ++i)
                buffer[i] = i % 64 == 63 ? '\n' : 'x';
            return static_cast<int>(buffer.size());
        }
        if (!block_reads) return 0;
        // Bounded, so a stop that never interrupts fails the test instead of hanging it.
        std::unique_lock lock(mutex_);
        shut_down_.wait_for(lock, std::chrono::seconds(10), [&] { return interrupted; });
        return transport_failed;
    }
    int write(std::span<const char> bytes) override { return static_cast<int>(bytes.size()); }
    int set_size(std::uint16_t, std::uint16_t) override { return 0; }
    void interrupt() override {
        std::lock_guard lock(mutex_);
        interrupted = true;
        shut_down_.notify_all();
    }

    int open_result = 0;
    bool ask_on_open = false; // asks the prompts window and opens when it says 1
    bool block_reads = false;
    bool stream_reads = false; // output that never stops
    std::atomic<int> opens{0};
    std::atomic<int> closes{0};
    bool interrupted = false; // guarded by mutex_

  private:
    int do_open() override {
        ++opens;
        if (ask_on_open)
            return prompts_ && prompts_->send(WM_SSH2_PASSWORD, 0, 0) == 1 ? 0 : transport_failed;
        return open_result;
    }

    message_target* const prompts_;
    std::mutex mutex_;
    std::condition_variable shut_down_;
};

// A fake that serves files: a request with code 1 fails, any other succeeds.
class fake_file_server final : public fake_transport, public file_requests {
  public:
    using fake_transport::fake_transport;

    int execute(int code, const request_argument&, std::unique_ptr<request_listing>&,
                std::string& message) override {
        ++executed;
        if (code != 1) return 1;
        message = "no such file";
        return 0;
    }
    const std::string& remote_folder() const override { return folder_; }

    std::atomic<int> executed{0};

  private:
    const std::string folder_ = "/home/fake";
};

// A worker driving a fake transport, which the test reaches through `fake`.
template <class Fake = fake_transport> struct fake_session {
    explicit fake_session(int view_kind, message_target* prompts = nullptr)
        : worker({view_kind, "id", "xterm", prompts}, [this](const protocol_setup& setup) {
              auto made = std::make_unique<Fake>(setup.prompts);
              fake = made.get();
              return made;
          }) {}

    Fake* fake = nullptr;
    protocol worker; // last, so it stops before the test's view of the fake goes
};

// A window on a thread of its own, as the UI's is: a message sent to it is
// answered only when that thread gets to it, which it never does here,
// because it is busy stopping the worker. A send still waiting after 10 s
// gives up, so a fault fails the test instead of hanging it.
class busy_window final : public message_target {
  public:
    void post(unsigned msg, std::uintptr_t, std::intptr_t) override {
        if (msg == WM_TERMINAL_UPDATE) ++updates;
    }
    std::intptr_t send(unsigned, std::uintptr_t, std::intptr_t, std::stop_token abandon) override {
        std::unique_lock lock(mutex_);
        ++sends;
        waiting_ = true;
        changed_.notify_all();
        changed_.wait_for(lock, abandon, std::chrono::seconds(10), [] { return false; });
        waiting_ = false;
        return 0;
    }
    bool sender_waits() {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(10), [&] { return waiting_; });
    }

    std::atomic<int> updates{0};
    std::atomic<int> sends{0};

  private:
    std::mutex mutex_;
    std::condition_variable_any changed_;
    bool waiting_ = false;
};

// Stop runs on the window's thread; it must not wait for a worker that
// waits for that thread.
TEST(ProtocolStop, AbandonsTheQuestionTheWorkerWaitsOn) {
    busy_window window;
    fake_session session(view_explorer, &window);
    session.fake->ask_on_open = true;
    session.worker.set_owner(&window);
    ASSERT_EQ(session.worker.start(), 1);
    ASSERT_TRUE(window.sender_waits());

    const auto begun = steady_clock::now();
    EXPECT_EQ(session.worker.stop(), 1);
    EXPECT_LT(steady_clock::now() - begun, std::chrono::seconds(3));
    EXPECT_EQ(session.worker.state(), state_closed);
    EXPECT_EQ(session.fake->closes, 1);
}

// Output that never stops, stopped and started again from the window's
// thread: the worker tells the window of new output without ever waiting
// for it, and one event waits for the window however much arrives.
TEST(ProtocolStop, AStreamingTerminalStopsAtOnceRoundAfterRound) {
    busy_window window;
    terminal_session terminal(&window, 65001);
    fake_session session(view_terminal, &window);
    session.fake->stream_reads = true;
    session.worker.set_owner(&window, &terminal);
    constexpr int rounds = 50;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(round);
        ASSERT_EQ(session.worker.start(), 1);
        ASSERT_TRUE(wait_until([&] { return window.updates > round; }));
        const auto begun = steady_clock::now();
        EXPECT_EQ(session.worker.stop(), 1);
        EXPECT_LT(steady_clock::now() - begun, std::chrono::seconds(3));
        EXPECT_EQ(window.updates, round + 1) << "posted once until the window takes it";
        terminal.take_update(); // as the window does when the event arrives
    }
    EXPECT_EQ(window.sends, 0);
}

struct request_argument_path : request_argument {
    std::string path = "/etc";
};

class ProtocolLifecycle : public ::testing::Test {
  protected:
    bool connected(const protocol& p) {
        return wait_until([&] { return p.state() == state_connected; });
    }

    message_recorder window;
};

TEST_F(ProtocolLifecycle, StopOnAClosedTransportDoesNothing) {
    fake_session session(view_explorer);
    session.worker.set_owner(&window);
    EXPECT_EQ(session.worker.stop(), 0);
    EXPECT_EQ(session.fake->closes, 0);
    EXPECT_TRUE(window.posted().empty());

    ASSERT_EQ(session.worker.start(), 1);
    ASSERT_TRUE(connected(session.worker));
    session.worker.stop();
    session.worker.stop();
    EXPECT_EQ(session.fake->closes, 1);
    EXPECT_EQ(window.states(), (std::vector<int>{1, 2, 0}));
}

TEST_F(ProtocolLifecycle, StartOnARunningTransportDoesNothing) {
    fake_session session(view_explorer);
    protocol& worker = session.worker;
    worker.set_owner(&window);
    ASSERT_EQ(worker.start(), 1);
    EXPECT_EQ(worker.start(), 0);
    ASSERT_TRUE(connected(worker));
    EXPECT_EQ(worker.start(), 0);
    worker.stop();
    EXPECT_EQ(session.fake->opens, 1);
    EXPECT_EQ(window.states(), (std::vector<int>{1, 2, 0}));

    EXPECT_EQ(worker.restart(), 1); // reconnect on the same object
    ASSERT_TRUE(connected(worker));
    worker.stop();
    EXPECT_EQ(session.fake->opens, 2);
    EXPECT_EQ(session.fake->closes, 2);
}

TEST_F(ProtocolLifecycle, TerminalSessionNeedsItsTerminal) {
    fake_session session(view_terminal);
    session.worker.set_owner(&window);
    EXPECT_EQ(session.worker.start(), 0);
    EXPECT_EQ(session.fake->opens, 0);
}

TEST_F(ProtocolLifecycle, FailedOpenEndsClosedAtOnce) {
    fake_session session(view_explorer);
    session.fake->open_result = transport_failed;
    session.worker.set_owner(&window);
    ASSERT_EQ(session.worker.start(), 1);
    ASSERT_TRUE(wait_until([&] { return window.states().size() == 2; }));
    EXPECT_EQ(window.states(), (std::vector<int>{1, 0}));
    EXPECT_EQ(session.fake->closes, 1);
    EXPECT_EQ(session.worker.state(), state_closed);
}

TEST_F(ProtocolLifecycle, StopShutsDownAWorkerBlockedInRead) {
    terminal_session terminal(&window, 65001);
    fake_session session(view_terminal);
    session.fake->block_reads = true;
    session.worker.set_owner(&window, &terminal);
    ASSERT_EQ(session.worker.start(), 1);
    ASSERT_TRUE(connected(session.worker));

    const auto begun = steady_clock::now();
    EXPECT_EQ(session.worker.stop(), 1);
    EXPECT_GE(steady_clock::now() - begun, milliseconds(900)); // it waited before interrupting
    EXPECT_TRUE(session.fake->interrupted);
    EXPECT_EQ(session.worker.state(), state_closed);
    EXPECT_EQ(session.fake->closes, 1);
    EXPECT_EQ(window.states(), (std::vector<int>{1, 2, 0}));
}

TEST_F(ProtocolLifecycle, ReleasedTransportPostsNothingMore) {
    fake_session session(view_explorer);
    session.worker.set_owner(&window);
    ASSERT_EQ(session.worker.start(), 1);
    ASSERT_TRUE(connected(session.worker));
    session.worker.release();
    EXPECT_EQ(session.worker.state(), state_closed);
    EXPECT_EQ(session.fake->closes, 1);
    EXPECT_EQ(window.states(), (std::vector<int>{1, 2}));
}

TEST(RequestSlot, OneRequestAtATimeUntilCollected) {
    fake_session<fake_file_server> session(view_explorer);
    protocol& worker = session.worker;
    EXPECT_EQ(worker.collect_request(), 0);
    EXPECT_EQ(worker.submit_request(1, nullptr), 0) << "a request needs its argument";
    EXPECT_EQ(worker.submit_request(1, std::make_unique<request_argument_path>()), 1);
    EXPECT_EQ(worker.submit_request(2, std::make_unique<request_argument_path>()), 0);
    EXPECT_EQ(worker.request().code, 1);    // the refused one left the slot alone
    EXPECT_EQ(worker.collect_request(), 0); // not executed yet
}

// The result and the reason of each request reach the slot as the
// transport gave them.
TEST(RequestSlot, ExplorerWorkerExecutesAndReportsDone) {
    message_recorder window;
    fake_session<fake_file_server> session(view_explorer);
    protocol& worker = session.worker;
    worker.set_owner(&window);
    ASSERT_EQ(worker.start(), 1);
    ASSERT_TRUE(wait_until([&] { return worker.state() == state_connected; }));

    ASSERT_EQ(worker.submit_request(1, std::make_unique<request_argument_path>()), 1);
    ASSERT_TRUE(wait_until([&] { return window.count(WM_REQUEST_DONE) == 1; }));
    {
        request_slot& slot = worker.request();
        std::lock_guard lock(slot.lock);
        EXPECT_EQ(slot.status, request_done);
        EXPECT_EQ(slot.result, 0);
        EXPECT_EQ(slot.message, "no such file");
    }
    EXPECT_EQ(worker.submit_request(2, std::make_unique<request_argument_path>()), 0)
        << "the result is not collected yet";
    EXPECT_EQ(worker.collect_request(), 1);
    {
        request_slot& slot = worker.request();
        std::lock_guard lock(slot.lock);
        EXPECT_EQ(slot.status, request_idle);
        EXPECT_TRUE(slot.message.empty());
    }
    EXPECT_EQ(worker.submit_request(3, std::make_unique<request_argument_path>()), 1);
    ASSERT_TRUE(wait_until([&] { return window.count(WM_REQUEST_DONE) == 2; }));
    {
        request_slot& slot = worker.request();
        std::lock_guard lock(slot.lock);
        EXPECT_EQ(slot.result, 1);
    }
    EXPECT_EQ(session.fake->executed, 2);

    // A reconnect drops the result nobody collected, so the slot takes requests again.
    ASSERT_EQ(worker.restart(), 1);
    ASSERT_TRUE(wait_until([&] { return worker.state() == state_connected; }));
    EXPECT_EQ(worker.submit_request(4, std::make_unique<request_argument_path>()), 1);
}

// An explorer on a transport that serves no files connects, and every
// request to it comes back failed.
TEST(RequestSlot, ATransportWithoutFilesFailsEveryRequest) {
    message_recorder window;
    fake_session session(view_explorer);
    session.worker.set_owner(&window);
    ASSERT_EQ(session.worker.start(), 1);
    ASSERT_TRUE(wait_until([&] { return session.worker.state() == state_connected; }));
    ASSERT_EQ(session.worker.submit_request(1, std::make_unique<request_argument_path>()), 1);
    ASSERT_TRUE(wait_until([&] { return window.count(WM_REQUEST_DONE) == 1; }));
    request_slot& slot = session.worker.request();
    std::lock_guard lock(slot.lock);
    EXPECT_EQ(slot.status, request_done);
    EXPECT_EQ(slot.result, 0);
}

TEST(CreateProtocol, BuildsTheTransportOfEachKind) {
    struct row {
        int kind;
        int base_kind;
        const char* title;
    };
    const row rows[] = {
        {kind_ssh2, 0, "build.example"},
        {kind_telnet, 1, "router"},
        {kind_serial, 2, "COM7"},
        {kind_echo, 2, "Echo"},
    };
    protocol_param block;
    block.ssh2.hostname = "build.example";
    block.telnet.hostname = "router";
    block.serial.com_port = 7;
    block.echo.file = "/nonexistent/vantrel/capture.dat";
    for (const row& r : rows) {
        SCOPED_TRACE(r.title);
        block.kind = r.kind;
        const std::unique_ptr<protocol> transport =
            create_protocol(block, view_explorer, "uuid-1", "vt100");
        ASSERT_NE(transport, nullptr);
        EXPECT_EQ(transport->kind(), r.base_kind);
        EXPECT_EQ(transport->get_title(), r.title);
        EXPECT_EQ(transport->view_kind(), view_explorer);
        EXPECT_EQ(transport->host_id(), "uuid-1");
        EXPECT_EQ(transport->terminal_type(), "vt100");

        protocol_param copy;
        EXPECT_EQ(transport->get_param(copy), 1);
        EXPECT_EQ(copy.kind, r.kind);
        EXPECT_EQ(copy.title(), block.title());

        // None of them can connect here: each session ends closed at once.
        message_recorder window;
        transport->set_owner(&window);
        ASSERT_EQ(transport->start(), 1);
        ASSERT_TRUE(wait_until([&] { return window.states().size() == 2; }));
        EXPECT_EQ(window.states(), (std::vector<int>{1, 0}));
    }
    block.kind = kind_unknown;
    EXPECT_EQ(create_protocol(block, view_terminal, "", ""), nullptr);
}

} // namespace
