// A Telnet transport against a scripted server on the loopback address,
// checked byte for byte: the option table, the terminal type, the window
// size, 0xFF escaping and data around commands.

#include "session/create_protocol.h"
#include "session/telnet.h"
#include "support/local_port.h"
#include "support/wait.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <poll.h>

using test_support::wait_until;

namespace {

constexpr char IAC = '\xFF', SB = '\xFA', SE = '\xF0', WILL = '\xFB', WONT = '\xFC', DO = '\xFD',
               DONT = '\xFE', NOP = '\xF1';
constexpr char opt_echo = 1, opt_sga = 3, opt_ttype = 24, opt_naws = 31;

std::string bytes(std::initializer_list<char> list) {
    return std::string(list);
}

// Sets TERM (or removes it for nullptr) and puts the old value back.
class term_variable {
  public:
    explicit term_variable(const char* value) {
        if (const char* old = std::getenv("TERM")) saved_ = old;
        value ? setenv("TERM", value, 1) : unsetenv("TERM");
    }
    ~term_variable() { saved_ ? setenv("TERM", saved_->c_str(), 1) : unsetenv("TERM"); }

  private:
    std::optional<std::string> saved_;
};

// The server side: listens on 127.0.0.1, accepts the transport's connection
// and then plays its part. The transport is driven alone on the test's
// thread, with no worker and no window.
class TelnetNegotiation : public testing::Test {
  protected:
    void SetUp() override {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ASSERT_EQ(bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        ASSERT_EQ(listen(listener_, 1), 0);
        ASSERT_EQ(getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length), 0);

        protocol_param block;
        block.kind = kind_telnet;
        block.telnet.hostname = "127.0.0.1";
        block.telnet.port = ntohs(address.sin_port);
        client_ = std::make_unique<telnet>("vt100");
        client_->set_param(block);
        connect_client();
    }
    void connect_client() {
        ASSERT_EQ(client_->open(), 0); // the backlog takes the connection
        pollfd p{listener_, POLLIN, 0};
        ASSERT_EQ(poll(&p, 1, 2000), 1);
        server_ = accept(listener_, nullptr, nullptr);
        ASSERT_GE(server_, 0);
        client_->set_size(24, 80);
    }
    void TearDown() override {
        if (client_) client_->close();
        if (server_ >= 0) close(server_);
        if (listener_ >= 0) close(listener_);
    }

    // Sends `from_server`, lets the transport read, and returns what it
    // answered once `reply_size` bytes came (or after a short wait).
    std::string exchange(const std::string& from_server, std::size_t reply_size) {
        if (!from_server.empty()) {
            EXPECT_EQ(send(server_, from_server.data(), from_server.size(), 0),
                      ssize_t(from_server.size()));
        }
        std::string reply;
        wait_until(
            [&] {
                pump();
                char buffer[256];
                const ssize_t got = recv(server_, buffer, sizeof buffer, MSG_DONTWAIT);
                if (got > 0) reply.append(buffer, static_cast<std::size_t>(got));
                return reply_size > 0 && reply.size() >= reply_size;
            },
            std::chrono::milliseconds(reply_size > 0 ? 2000 : 150));
        return reply;
    }

    // One read of the transport; its data is kept in `data_`.
    void pump() {
        char buffer[8192];
        const int got = client_->read(buffer);
        if (got > 0) data_.append(buffer, static_cast<std::size_t>(got));
    }

    int listener_ = -1;
    int server_ = -1;
    std::unique_ptr<telnet> client_;
    std::string data_;
};

TEST_F(TelnetNegotiation, AnswersWithTheOptionTable) {
    const struct {
        std::string from_server, reply;
    } cases[] = {
        {bytes({IAC, DO, opt_ttype}), bytes({IAC, WILL, opt_ttype})},
        {bytes({IAC, WILL, opt_echo}),
         bytes({IAC, DO, opt_echo})}, // the server echoes, we never do
        {bytes({IAC, DO, opt_echo}), bytes({IAC, WONT, opt_echo})},
        {bytes({IAC, WILL, opt_sga}), bytes({IAC, DONT, opt_sga})}, // not in the table
        {bytes({IAC, DO, opt_sga}), bytes({IAC, WONT, opt_sga})},
    };
    for (const auto& c : cases)
        EXPECT_EQ(exchange(c.from_server, c.reply.size()), c.reply)
            << testing::PrintToString(c.from_server);
}

TEST_F(TelnetNegotiation, SendsTermOrElseTheConsoleTypeAsTerminalType) {
    ASSERT_EQ(exchange(bytes({IAC, DO, opt_ttype}), 3), bytes({IAC, WILL, opt_ttype}));
    const std::string send_request = bytes({IAC, SB, opt_ttype, 1, IAC, SE});
    const struct {
        const char* term;
        std::string name;
    } cases[] = {{"xterm-256color", "xterm-256color"}, {nullptr, "vt100"}, {"", "vt100"}};
    for (const auto& c : cases) {
        const term_variable term(c.term);
        const std::string reply = bytes({IAC, SB, opt_ttype, 0}) + c.name + bytes({IAC, SE});
        EXPECT_EQ(exchange(send_request, reply.size()), reply) << c.name;
    }
}

TEST_F(TelnetNegotiation, ReportsTheWindowSizeOnceAgreedAndAfterEveryChange) {
    EXPECT_EQ(exchange(bytes({IAC, DO, opt_naws}), 12),
              bytes({IAC, WILL, opt_naws, IAC, SB, opt_naws, 0, 80, 0, 24, IAC, SE}));
    client_->set_size(24, 80);
    EXPECT_EQ(exchange("", 0), "") << "an unchanged size is not sent again";
    client_->set_size(30, 255); // 255 columns: the 0xFF goes doubled
    EXPECT_EQ(exchange("", 10), bytes({IAC, SB, opt_naws, 0, IAC, IAC, 0, 30, IAC, SE}));

    EXPECT_EQ(exchange(bytes({IAC, DONT, opt_naws}), 3), bytes({IAC, WONT, opt_naws}));
    client_->set_size(40, 100);
    EXPECT_EQ(exchange("", 0), "") << "no size once the server declined NAWS";
}

TEST_F(TelnetNegotiation, DoublesIacAndKeepsDataAroundCommandsInOrder) {
    ASSERT_EQ(client_->write(std::string_view("a\xFF"
                                              "b")),
              3);
    EXPECT_EQ(exchange("", 4), "a\xFF\xFF"
                               "b");

    const std::string mixed = "ab" + bytes({IAC, WILL, opt_echo}) + "cd" + bytes({IAC, NOP}) + "e" +
                              bytes({IAC, IAC}) + "f";
    EXPECT_EQ(exchange(mixed, 3), bytes({IAC, DO, opt_echo}));
    EXPECT_EQ(data_, "abcde\xFF"
                     "f");

    char idle[64];
    EXPECT_EQ(client_->read(idle), 0);
    close(server_);
    server_ = -1;
    EXPECT_TRUE(wait_until([&] { return client_->read(idle) < 0; }));
}

// Driven alone, the transport tells why the peer ended the connection, and
// an open forgets the last run's reason.
TEST_F(TelnetNegotiation, TellsWhyThePeerEndedTheConnection) {
    const struct {
        const char* what;
        bool reset;
        session_end::cause why;
        const char* system; // a part of the system's words
    } cases[] = {
        {"closed", false, session_end::cause::closed_by_peer, ""},
        {"reset", true, session_end::cause::connection_lost, "reset"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.reset) {
            const linger abort{1, 0}; // the close sends RST
            setsockopt(server_, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
        }
        close(server_);
        server_ = -1;
        char idle[64];
        EXPECT_TRUE(wait_until([&] { return client_->read(idle) < 0; }));
        const session_end end = client_->failure();
        EXPECT_EQ(end.what, c.why);
        EXPECT_EQ(end.subject, "127.0.0.1");
        EXPECT_NE(end.system.find(c.system), std::string::npos) << end.system;

        client_->close();
        connect_client();
        if (HasFatalFailure()) return;
        EXPECT_FALSE(client_->failure()) << "the reason of the last run is gone";
    }
}

TEST(TelnetConnect, ARefusedConnectionEndsTheSessionClosed) {
    protocol_param block;
    block.kind = kind_telnet;
    block.telnet.hostname = "127.0.0.1";
    block.telnet.port = test_support::free_local_port();
    ASSERT_NE(block.telnet.port, 0);
    telnet client("xterm");
    client.set_param(block);
    EXPECT_EQ(client.open(), transport_failed);
    client.close();
    client.close(); // a second close does nothing
}

// A listener whose accept queue is full drops further connection requests,
// so a connect to it waits for a long time: stop has to cut that short.
TEST(TelnetConnect, StopEndsAConnectThatHangs) {
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(listener, 0), 0);
    ASSERT_EQ(getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);
    int fillers[2];
    for (int& filler : fillers) {
        filler = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        connect(filler, reinterpret_cast<sockaddr*>(&address), sizeof address);
    }

    protocol_param block;
    block.kind = kind_telnet;
    block.telnet.hostname = "127.0.0.1";
    block.telnet.port = ntohs(address.sin_port);
    // An explorer's worker opens the same way and needs no terminal.
    const std::unique_ptr<protocol> client = create_protocol(block, view_explorer, "", "xterm");
    ASSERT_EQ(client->start(), 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const auto begun = std::chrono::steady_clock::now();
    EXPECT_EQ(client->stop(), 1);
    EXPECT_LT(std::chrono::steady_clock::now() - begun, std::chrono::seconds(5));
    EXPECT_EQ(client->state(), state_closed);

    for (const int filler : fillers)
        close(filler);
    close(listener);
}

} // namespace
