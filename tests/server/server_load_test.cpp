// The HTTP and TFTP servers under load: 10,000 requests from several real
// clients at once (curl in parallel mode, tftp-hpa fed a script), after
// which the server still answers correctly and holds no more descriptors
// and hardly more memory than before.

#include "http_fixture.h"
#include "support/child_process.h"
#include "tftp_fixture.h"

#include <atomic>
#include <iostream>
#include <malloc.h>
#include <map>
#include <thread>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

constexpr int client_count = 4;
constexpr int requests_per_client = 2500; // 10,000 in all
constexpr int warm_up_per_client = 50;    // 200 in all
// Every client process is killed past this, so a stuck server fails the test
// instead of hanging it.
constexpr std::chrono::seconds client_limit = 240s;
// What the process may gain over the 10,000 requests. The heap in use comes
// back to within a few KiB of where it was, so 64 KiB is passed by a leak of
// 8 bytes a request already. Resident memory also keeps what the allocator
// caches for the clients' threads and outputs (under 1 MiB); 4 MiB is still
// passed by a lost 420 bytes a request, such as a connection's read buffer.
constexpr long heap_allowance = 64L * 1024;
constexpr long rss_allowance = 4L * 1024 * 1024;

struct footprint {
    long fds = 0;
    long rss = 0;  // bytes resident
    long heap = 0; // bytes the allocator has handed out and not had back
};

long open_fds() {
    long count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
        ++count;
    return count;
}

footprint measure() {
    footprint now;
    now.fds = open_fds();
    std::ifstream statm("/proc/self/statm");
    long size = 0; // pages mapped, unused
    statm >> size >> now.rss;
    now.rss *= sysconf(_SC_PAGESIZE);
    const struct mallinfo2 heap = mallinfo2();
    now.heap = static_cast<long>(heap.uordblks + heap.hblkhd);
    return now;
}

// The figures once the clients' last connections have been closed.
footprint quiet() {
    std::this_thread::sleep_for(300ms);
    return measure();
}

// Waits up to `limit` for the descriptor count to come back to `fds`: the
// server closes a connection or ends a transfer a moment after the client
// has seen the last byte.
footprint settle(long fds, std::chrono::milliseconds limit = 5000ms) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (open_fds() > fds && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(20ms);
    return measure();
}

// Runs every command line at once, each in its own folder, and waits for all.
std::vector<test_support::run_result>
run_together(const std::vector<std::vector<std::string>>& commands,
             const std::vector<std::filesystem::path>& folders) {
    std::vector<test_support::run_result> results(commands.size());
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < commands.size(); ++i)
        threads.emplace_back([&, i] {
            results[i] = test_support::run_with_output(commands[i], folders[i], client_limit);
        });
    for (std::thread& thread : threads)
        thread.join();
    return results;
}

// The figures, in the test's XML output and on the console.
void report(testing::Test& test, const footprint& before, const footprint& after,
            std::chrono::steady_clock::duration took, std::chrono::steady_clock::duration closing) {
    const auto ms = [](auto d) {
        return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(d).count());
    };
    test.RecordProperty("fds_before", std::to_string(before.fds));
    test.RecordProperty("fds_after", std::to_string(after.fds));
    test.RecordProperty("rss_before", std::to_string(before.rss));
    test.RecordProperty("rss_after", std::to_string(after.rss));
    test.RecordProperty("heap_before", std::to_string(before.heap));
    test.RecordProperty("heap_after", std::to_string(after.heap));
    test.RecordProperty("load_ms", std::to_string(ms(took)));
    std::cout << "  fds " << before.fds << " -> " << after.fds << ", rss " << before.rss / 1024
              << " KiB -> " << after.rss / 1024 << " KiB (" << (after.rss - before.rss) / 1024
              << " KiB), heap " << before.heap / 1024 << " KiB -> " << after.heap / 1024 << " KiB ("
              << (after.heap - before.heap) << " bytes); 10,000 requests in " << ms(took)
              << " ms, descriptors back " << ms(closing) << " ms later\n";
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// ---------------------------------------------------------------- HTTP

class http_load : public http_test::server_fixture {
  protected:
    void SetUp() override {
        server_fixture::SetUp();
        settings_.log_level = level_error;
        // Lines are counted, not kept, so the log adds nothing to the memory measured.
        server::set_log_sink([this](std::string_view) { ++log_lines_; });
        std::filesystem::create_directory(home() / "sub");
        http_test::write_file(home() / "one-k.bin", http_test::pattern(1024));
        http_test::write_file(home() / "empty.bin", {});
        http_test::write_file(home() / "big.bin", http_test::pattern(100 * 1024 + 3));
        http_test::write_file(home() / "sub" / "inner.txt", http_test::pattern(10));
        http_test::write_file(root_ / "secret.txt", http_test::pattern(10));
    }

    struct target {
        std::string path;
        std::string code;
        long size; // bytes of the body; -1 when any size will do
    };
    const std::vector<target> targets_{
        {"/one-k.bin", "200", 1024},          {"/empty.bin", "200", 0},
        {"/big.bin", "200", 100 * 1024 + 3},  {"/sub/", "200", -1},
        {"/missing.txt", "404", -1},          {"/../secret.txt", "404", -1},
        {"/sub/../../secret.txt", "404", -1},
    };

    // `per_client` requests from each of the curl processes at once, the
    // targets in turn; every answer is checked against its target's row.
    void load(int per_client) {
        std::vector<std::vector<std::string>> commands;
        std::vector<std::filesystem::path> folders;
        for (int client = 0; client < client_count; ++client) {
            const std::filesystem::path folder = work() / ("c" + std::to_string(client));
            std::filesystem::create_directories(folder);
            std::ofstream config(folder / "urls");
            for (int i = 0; i < per_client; ++i)
                config << "url = \"" << url(targets_[(i + client) % targets_.size()].path)
                       << "\"\noutput = \"/dev/null\"\n";
            config.close();
            // -s alone leaves the parallel mode's progress meter on.
            commands.push_back({"curl", "-sS", "--no-progress-meter", "--path-as-is", "--parallel",
                                "--parallel-max", "8", "-w",
                                "%{http_code} %{size_download} %{url_effective}\\n", "-K", "urls"});
            folders.push_back(folder);
        }
        std::map<std::string, const target*> by_url;
        for (const target& t : targets_)
            by_url[url(t.path)] = &t;

        const std::vector<test_support::run_result> results = run_together(commands, folders);
        for (int client = 0; client < client_count; ++client) {
            SCOPED_TRACE("curl " + std::to_string(client));
            EXPECT_EQ(results[client].status, 0) << results[client].output.substr(0, 2000);
            int answers = 0;
            int wrong = 0;
            for (const std::string& line : lines_of(results[client].output)) {
                std::istringstream words(line);
                std::string code, address;
                long size = -2;
                words >> code >> size >> address;
                const auto row = by_url.find(address);
                const bool right = row != by_url.end() && code == row->second->code &&
                                   (row->second->size < 0 || size == row->second->size);
                if (right) {
                    ++answers;
                } else if (++wrong <= 5) {
                    ADD_FAILURE() << "unexpected answer: " << line;
                }
            }
            EXPECT_EQ(answers, per_client);
        }
    }

    std::atomic<long> log_lines_{0};
};

TEST_F(http_load, ten_thousand_requests_leak_no_sockets_or_memory) {
    start();
    load(warm_up_per_client);
    if (HasFailure()) return;
    const footprint before = quiet();
    const auto begin = std::chrono::steady_clock::now();
    load(requests_per_client);
    const auto end = std::chrono::steady_clock::now();
    const footprint after = settle(before.fds);
    report(*this, before, after, end - begin, std::chrono::steady_clock::now() - end);
    std::cout << "  " << log_lines_ << " error lines logged\n";

    EXPECT_EQ(after.fds, before.fds) << "descriptors the server kept";
    EXPECT_LT(after.heap - before.heap, heap_allowance);
    EXPECT_LT(after.rss - before.rss, rss_allowance);
    EXPECT_TRUE(server_.is_running());
    const http_test::fetch_result last = fetch("/one-k.bin");
    EXPECT_EQ(last.code, "200");
    EXPECT_EQ(http_test::bytes(last.body.begin(), last.body.end()), http_test::pattern(1024));
}

// ---------------------------------------------------------------- TFTP

class tftp_load : public tftp_test::server_fixture {
  protected:
    static constexpr int put_every = 10; // one command in 10 is a put

    void SetUp() override {
        server_fixture::SetUp();
        settings_.log_level = level_error;
        server::set_log_sink([this](std::string_view) { ++log_lines_; });
        tftp_test::write_file(downloads() / "small.bin", content_);
    }

    // `per_client` commands for each tftp-hpa process at once: gets of the
    // two-block file and, one in ten, puts under names of the client's own;
    // the last command is a put, so its file shows the script ran to the end.
    // No refused requests here: a transfer that failed keeps its slot until
    // its resends run out, some 20 seconds, and would fill the 32 slots.
    void load(int per_client, const std::string& round) {
        std::vector<std::vector<std::string>> commands;
        std::vector<std::filesystem::path> folders;
        const std::string port = std::to_string(server_.port());
        for (int client = 0; client < client_count; ++client) {
            const std::filesystem::path folder =
                root_ / ("client-" + round + std::to_string(client));
            std::filesystem::create_directories(folder);
            tftp_test::write_file(folder / "up.bin", content_);
            std::ofstream script(folder / "script");
            for (int i = 1; i <= per_client; ++i) {
                if (i % put_every == 0)
                    script << "put up.bin " << put_name(round, client, i) << "\n";
                else
                    script << "get small.bin got\n";
            }
            script.close();
            // -v has tftp-hpa report each transfer it finishes.
            commands.push_back(
                {"sh", "-c", "exec tftp -v -m binary 127.0.0.1 " + port + " <script"});
            folders.push_back(folder);
        }

        const std::vector<test_support::run_result> results = run_together(commands, folders);
        const int puts = per_client / put_every;
        for (int client = 0; client < client_count; ++client) {
            SCOPED_TRACE("tftp " + std::to_string(client));
            const test_support::run_result& run = results[client];
            EXPECT_EQ(run.status, 0);
            int gets_done = 0, puts_done = 0, other = 0;
            for (const std::string& line : lines_of(run.output)) {
                if (line.find("Received 700 bytes") != std::string::npos)
                    ++gets_done;
                else if (line.find("Sent 700 bytes") != std::string::npos)
                    ++puts_done;
                else if ((line.find("rror") != std::string::npos ||
                          line.find("timed out") != std::string::npos) &&
                         ++other <= 5)
                    ADD_FAILURE() << line;
            }
            EXPECT_EQ(gets_done, per_client - puts);
            EXPECT_EQ(puts_done, puts);
            EXPECT_EQ(tftp_test::read_file(folders[client] / "got"), content_);
            for (int i = put_every; i <= per_client; i += put_every)
                if (tftp_test::read_file(uploads() / put_name(round, client, i)) != content_) {
                    ADD_FAILURE() << "upload " << put_name(round, client, i);
                    break;
                }
        }
    }

    static std::string put_name(const std::string& round, int client, int i) {
        return round + std::to_string(client) + "-" + std::to_string(i);
    }

    const tftp_test::bytes content_ = tftp_test::pattern(700);
    std::atomic<long> log_lines_{0};
};

TEST_F(tftp_load, ten_thousand_transfers_leak_no_sockets_or_memory) {
    start();
    load(warm_up_per_client, "w");
    if (HasFailure()) return;
    const footprint before = quiet();
    const auto begin = std::chrono::steady_clock::now();
    load(requests_per_client, "m");
    const auto end = std::chrono::steady_clock::now();
    const footprint after = settle(before.fds);
    report(*this, before, after, end - begin, std::chrono::steady_clock::now() - end);

    EXPECT_EQ(after.fds, before.fds) << "transfer sockets the server kept";
    EXPECT_LT(after.heap - before.heap, heap_allowance);
    EXPECT_LT(after.rss - before.rss, rss_allowance);
    EXPECT_EQ(log_lines_, 0) << "error lines logged";
    EXPECT_TRUE(server_.is_running());
    const test_support::run_result last = test_support::run_with_output(
        {"tftp", "-m", "binary", "127.0.0.1", std::to_string(server_.port()), "-c", "get",
         "small.bin", "last"},
        root_);
    EXPECT_EQ(last.output, "");
    EXPECT_EQ(tftp_test::read_file(root_ / "last"), content_);
}

} // namespace
