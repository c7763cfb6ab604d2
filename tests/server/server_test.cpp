// The server framework: the log's levels and line format, the levels'
// stored texts, a stop that ends the worker and allows a new start, and a
// worker that ends by itself.

#include "server/server.h"

#include <chrono>
#include <gtest/gtest.h>
#include <regex>
#include <string>
#include <thread>
#include <vector>

namespace {

// A server whose worker only waits for its stop, as the real ones do.
class idle_server : public server {
  public:
    idle_server() : server("idle") {}
    ~idle_server() override { stop(); }
    bool start() { return start_worker(); }

  private:
    void run() override {
        while (is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        log(level_information, "worker done");
    }
};

// A server whose worker gives up at once, as one does whose wait failed.
class failing_server : public server {
  public:
    failing_server() : server("failing") {}
    ~failing_server() override { stop(); }
    bool start() { return start_worker(); }

  private:
    void run() override {}
};

class captured_lines {
  public:
    captured_lines() {
        server::set_log_sink([this](std::string_view line) { lines.emplace_back(line); });
    }
    ~captured_lines() { server::set_log_sink({}); }
    std::vector<std::string> lines;
};

} // namespace

TEST(server_log, lines_carry_time_name_and_message) {
    captured_lines sink;
    idle_server server;
    EXPECT_GT(server.log(level_error, "File name {} is not supported", "a/b"), 0);
    ASSERT_EQ(sink.lines.size(), 1u);
    EXPECT_TRUE(std::regex_match(
        sink.lines[0],
        std::regex(
            R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d \[idle\] File name a/b is not supported\r\n)")))
        << sink.lines[0];
    EXPECT_EQ(server.log(level_error, ""), -1);
    // A client's long request name is cut, not written whole.
    sink.lines.clear();
    server.log(level_error, "read path {} failed!", std::string(2 * server::max_message, 'x'));
    ASSERT_EQ(sink.lines.size(), 1u);
    EXPECT_EQ(sink.lines[0].size(), 27 + server::max_message + 2) << "time, name, CR LF";
}

TEST(server_log, level_filters_the_lower_levels) {
    captured_lines sink;
    idle_server server;
    const struct {
        int log_level;
        std::vector<std::string> written;
    } cases[] = {{level_debug, {"0", "1", "2"}}, {level_error, {"2"}}, {level_disabled, {}}};
    for (const auto& c : cases) {
        sink.lines.clear();
        server.set_log_level(c.log_level);
        for (int level : {level_debug, level_information, level_error})
            server.log(level, "{}", level);
        std::vector<std::string> messages;
        for (const std::string& line : sink.lines)
            messages.push_back(line.substr(27, line.size() - 29));
        EXPECT_EQ(messages, c.written) << "log level " << c.log_level;
    }
}

TEST(server_log, level_texts) {
    EXPECT_STREQ(log_level_text(level_debug), "DEBUG");
    EXPECT_STREQ(log_level_text(level_disabled), "DISABLED");
    EXPECT_EQ(log_level_from_text("DEBUG"), level_debug);
    EXPECT_EQ(log_level_from_text("INFORMATION"), level_information);
    EXPECT_EQ(log_level_from_text("ERROR"), level_error);
    EXPECT_EQ(log_level_from_text("debug"), level_disabled);
    EXPECT_EQ(log_level_from_text(""), level_disabled);
}

TEST(server, stop_ends_the_worker_and_a_new_start_works) {
    captured_lines sink;
    idle_server server;
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(server.start());
        EXPECT_TRUE(server.is_running());
        EXPECT_TRUE(server.start()) << "a running server starts as a success";
        const auto begin = std::chrono::steady_clock::now();
        EXPECT_TRUE(server.stop());
        EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(1));
        EXPECT_FALSE(server.is_running());
    }
    EXPECT_EQ(sink.lines.size(), 2u) << "each worker ended by itself";
    EXPECT_TRUE(server.stop()) << "stopping a stopped server is fine";
}

TEST(server, a_worker_that_ends_by_itself_leaves_the_server_stopped) {
    failing_server server;
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(server.start());
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (server.is_running() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        EXPECT_FALSE(server.is_running()) << "round " << round;
    }
}
