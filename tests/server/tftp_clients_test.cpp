// The TFTP server against real clients: tftp-hpa's tftp, busybox tftp and
// curl fetch and send files of the sizes around block boundaries, see the
// server's refusals as errors, and a crowd of clients leaves it serving.

#include "support/child_process.h"
#include "tftp_fixture.h"

#include <thread>

using namespace tftp_test;
using namespace std::chrono_literals;

namespace {

class tftp_clients : public server_fixture {
  protected:
    void SetUp() override {
        server_fixture::SetUp();
        std::filesystem::create_directory(work());
        settings_.log_level = level_error;
    }
    std::filesystem::path work() const { return root_ / "client"; }
    std::string port_text() const { return std::to_string(port()); }
    std::string url(const std::string& name) const {
        return "tftp://127.0.0.1:" + port_text() + "/" + name;
    }

    // tftp-hpa in `mode` running one command of space-separated words.
    test_support::run_result hpa(const std::string& command, const std::string& mode = "binary") {
        std::vector<std::string> argv{"tftp", "-m", mode, "127.0.0.1", port_text(), "-c"};
        std::istringstream words(command);
        for (std::string word; words >> word;)
            argv.push_back(word);
        return test_support::run_with_output(argv, work());
    }
};

const std::size_t sizes[] = {0, 511, 512, 1024, 1024 * 1024 + 1};

} // namespace

TEST_F(tftp_clients, tftp_hpa_gets_and_puts_every_size) {
    start();
    for (const std::size_t size : sizes) {
        SCOPED_TRACE(size);
        const bytes content = pattern(size);
        const std::string name = "hpa-" + std::to_string(size);
        write_file(downloads() / name, content);
        EXPECT_EQ(hpa("get " + name + " got").output, "");
        EXPECT_EQ(read_file(work() / "got"), content);

        write_file(work() / name, content);
        EXPECT_EQ(hpa("put " + name + " " + name).output, "");
        EXPECT_EQ(read_file(uploads() / name), content);
    }
}

TEST_F(tftp_clients, busybox_and_curl_get_and_put) {
    start();
    for (const std::size_t size : {std::size_t{0}, std::size_t{1024 * 1024 + 1}}) {
        const bytes content = pattern(size);
        const std::string name = std::to_string(size);
        write_file(downloads() / name, content);
        write_file(work() / name, content);
        const struct {
            const char* client;
            std::vector<std::string> get;
            std::vector<std::string> put;
        } runs[] = {
            {"busybox",
             {"busybox", "tftp", "-g", "-r", name, "-l", "got-bb", "127.0.0.1", port_text()},
             {"busybox", "tftp", "-p", "-l", name, "-r", "bb-" + name, "127.0.0.1", port_text()}},
            {"curl",
             {"curl", "-sS", url(name), "-o", "got-curl"},
             {"curl", "-sS", "-T", name, url("curl-" + name)}},
        };
        for (const auto& run : runs) {
            SCOPED_TRACE(std::string(run.client) + " " + name);
            EXPECT_EQ(test_support::run_with_output(run.get, work()).status, 0);
            EXPECT_EQ(
                read_file(work() / (std::string("got-") + (run.client[0] == 'b' ? "bb" : "curl"))),
                content);
            EXPECT_EQ(test_support::run_with_output(run.put, work()).status, 0);
            EXPECT_EQ(read_file(uploads() / ((run.client[0] == 'b' ? "bb-" : "curl-") + name)),
                      content);
        }
    }
}

// Block sizes a boot loader would ask for: one Ethernet frame's worth.
// curl and busybox also ask for the transfer size.
TEST_F(tftp_clients, curl_and_busybox_move_large_blocks_exactly) {
    start();
    for (const std::size_t size : {std::size_t{0}, std::size_t{1468}, std::size_t{3 * 1468 + 1},
                                   std::size_t{1024 * 1024 + 1}}) {
        const bytes content = pattern(size);
        const std::string name = "big-" + std::to_string(size);
        write_file(downloads() / name, content);
        write_file(work() / name, content);
        const struct {
            const char* client;
            std::vector<std::string> get;
            std::vector<std::string> put;
        } runs[] = {
            {"curl",
             {"curl", "-sS", "--tftp-blksize", "1468", url(name), "-o", "got-curl"},
             {"curl", "-sS", "--tftp-blksize", "1468", "-T", name, url("curl-" + name)}},
            {"bb",
             {"busybox", "tftp", "-b", "1468", "-g", "-r", name, "-l", "got-bb", "127.0.0.1",
              port_text()},
             {"busybox", "tftp", "-b", "1468", "-p", "-l", name, "-r", "bb-" + name, "127.0.0.1",
              port_text()}},
        };
        for (const auto& run : runs) {
            SCOPED_TRACE(std::string(run.client) + " " + name);
            EXPECT_EQ(test_support::run_with_output(run.get, work()).status, 0);
            EXPECT_EQ(read_file(work() / (std::string("got-") + run.client)), content);
            EXPECT_EQ(test_support::run_with_output(run.put, work()).status, 0);
            EXPECT_EQ(read_file(uploads() / (std::string(run.client) + "-" + name)), content);
        }
    }
}

namespace {

// A download as a client of our own makes it: it asks for `options`,
// acknowledges the OACK if one comes, then acknowledges the last block of
// each window (or the last in order after a gap). The file, and how many
// packets it sent after the request.
struct fetched {
    std::optional<bytes> content;
    int acks = 0;
};

fetched fetch_windowed(std::uint16_t port, const std::string& name,
                       const std::vector<std::string>& options) {
    scripted_client client;
    client.send_to(port, request_with(1, name, options));
    std::size_t block_size = 512;
    std::size_t window = 1;
    fetched result;
    bytes content;
    std::uint16_t expected = 1;
    std::size_t in_window = 0;
    std::uint16_t transfer = 0;
    for (int packets = 0; packets < 100000; ++packets) {
        const std::optional<bytes> packet = client.receive(2000ms, &transfer);
        if (!packet || packet->size() < 4) return result;
        const int opcode = (*packet)[1];
        if (opcode == 6) {
            std::vector<std::string> granted;
            std::string text;
            for (std::size_t i = 2; i < packet->size(); ++i) {
                if ((*packet)[i]) {
                    text += static_cast<char>((*packet)[i]);
                } else {
                    granted.push_back(text);
                    text.clear();
                }
            }
            for (std::size_t i = 0; i + 1 < granted.size(); i += 2) {
                if (granted[i] == "blksize") block_size = std::stoul(granted[i + 1]);
                if (granted[i] == "windowsize") window = std::stoul(granted[i + 1]);
            }
            client.send_to(transfer, ack(0));
            ++result.acks;
            continue;
        }
        if (opcode != 3) return result;
        const std::uint16_t number = static_cast<std::uint16_t>((*packet)[2] << 8 | (*packet)[3]);
        if (number != expected) {
            client.send_to(transfer, ack(static_cast<std::uint16_t>(expected - 1)));
            ++result.acks;
            in_window = 0;
            continue;
        }
        content.insert(content.end(), packet->begin() + 4, packet->end());
        ++expected;
        const bool last = packet->size() - 4 < block_size;
        if (last || ++in_window == window) {
            client.send_to(transfer, ack(number));
            ++result.acks;
            in_window = 0;
        }
        if (last) {
            result.content = content;
            return result;
        }
    }
    return result;
}

} // namespace

TEST_F(tftp_clients, a_window_of_blocks_needs_fewer_round_trips) {
    const bytes content = pattern(200 * 1468 + 17);
    write_file(downloads() / "image", content);
    start();
    const fetched lock_step = fetch_windowed(port(), "image", {"blksize", "1468"});
    EXPECT_EQ(lock_step.content, content);
    EXPECT_EQ(lock_step.acks, 1 + 201);
    const fetched windowed =
        fetch_windowed(port(), "image", {"blksize", "1468", "windowsize", "16"});
    EXPECT_EQ(windowed.content, content);
    // One ACK for the OACK and one per window of 16 blocks: 201 blocks
    // make 13 windows, where no block was lost on the way.
    EXPECT_LE(windowed.acks, lock_step.acks / 4);
    EXPECT_GE(windowed.acks, 1 + 13);
}

TEST_F(tftp_clients, refusals_reach_the_client_as_tftp_errors) {
    write_file(downloads() / "a.bin", pattern(100));
    write_file(uploads() / "taken", pattern(100));
    write_file(work() / "taken", pattern(5));
    start();
    EXPECT_EQ(hpa("put taken taken").output, "Error code 6: \n");
    EXPECT_EQ(read_file(uploads() / "taken"), pattern(100));
    EXPECT_EQ(hpa("get a.bin", "ascii").output, "Error code 0: \n");
    EXPECT_EQ(hpa("get missing").output, "Error code 1: \n");
    EXPECT_EQ(test_support::run_with_output({"curl", "-sS", url("sub%2Fa.bin"), "-o", "x"}, work())
                  .status,
              71)
        << "curl's code for a TFTP error";

    server_.stop();
    settings_.read_enable = false;
    start();
    EXPECT_EQ(hpa("get a.bin").output, "Error code 2: \n");
}

// 40 clients at once: those beyond the 32 transfers are refused at once
// instead of being left waiting, and the server goes on serving.
TEST_F(tftp_clients, a_crowd_of_clients_leaves_the_server_serving) {
    const bytes content = pattern(64 * 1024);
    write_file(downloads() / "crowd.bin", content);
    start();
    const auto begin = std::chrono::steady_clock::now();
    std::vector<std::thread> clients;
    std::vector<test_support::run_result> results(40);
    for (std::size_t i = 0; i < results.size(); ++i)
        clients.emplace_back([&, i] {
            results[i] = test_support::run_with_output({"busybox", "tftp", "-g", "-r", "crowd.bin",
                                                        "-l", "crowd-" + std::to_string(i),
                                                        "127.0.0.1", port_text()},
                                                       work(), 15s);
        });
    for (std::thread& client : clients)
        client.join();
    EXPECT_LT(std::chrono::steady_clock::now() - begin, 10s) << "nobody waited for a lost request";
    int served = 0;
    for (std::size_t i = 0; i < results.size(); ++i) {
        ASSERT_NE(results[i].status, -1) << "client " << i << " had to be stopped";
        if (results[i].status != 0) continue;
        ++served;
        EXPECT_EQ(read_file(work() / ("crowd-" + std::to_string(i))), content);
    }
    EXPECT_GE(served, static_cast<int>(tftpd::max_sessions));
    EXPECT_EQ(hpa("get crowd.bin after").output, "");
    EXPECT_EQ(read_file(work() / "after"), content);
}
