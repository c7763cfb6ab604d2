// The TFTP server packet by packet, against a scripted client: the exact
// answers to downloads, uploads, repeats, wrong blocks, refused requests,
// silence and a full table.

#include "support/wait.h"
#include "tftp_fixture.h"

#include <thread>

using namespace tftp_test;
using namespace std::chrono_literals;

namespace {

class tftpd_packets : public server_fixture {
  protected:
    // Sends `packet` to the server's port and returns the first answer
    // with the port of the transfer that sent it.
    std::optional<bytes> ask(const bytes& packet) {
        client_.send_to(port(), packet);
        return client_.receive(2000ms, &transfer_);
    }
    std::optional<bytes> answer(const bytes& packet, std::chrono::milliseconds limit = 2000ms) {
        client_.send_to(transfer_, packet);
        return client_.receive(limit);
    }

    scripted_client client_;
    std::uint16_t transfer_ = 0;
};

bytes slice(const bytes& all, std::size_t from, std::size_t count) {
    return bytes(all.begin() + from, all.begin() + from + count);
}

} // namespace

TEST_F(tftpd_packets, download_of_1024_bytes_ends_with_an_empty_block) {
    const bytes content = pattern(1024);
    write_file(downloads() / "a.bin", content);
    start();
    EXPECT_EQ(ask(request(1, "a.bin")), data(1, slice(content, 0, 512)));
    EXPECT_NE(transfer_, port()) << "each transfer has a port of its own";
    EXPECT_EQ(answer(ack(1)), data(2, slice(content, 512, 512)));
    EXPECT_EQ(answer(ack(2)), data(3));
    client_.send_to(transfer_, ack(3));
    EXPECT_TRUE(test_support::wait_until(
        [&] { return log_.has("Finished sending data, total blocks: 3"); }));
    EXPECT_TRUE(log_.has("Request to GET file a.bin"));
}

TEST_F(tftpd_packets, download_of_an_empty_file_is_one_empty_block) {
    write_file(downloads() / "empty", {});
    start();
    EXPECT_EQ(ask(request(1, "empty")), data(1));
    client_.send_to(transfer_, ack(1));
    EXPECT_TRUE(test_support::wait_until(
        [&] { return log_.has("Finished sending data, total blocks: 1"); }));
}

TEST_F(tftpd_packets, options_are_granted_then_a_window_of_large_blocks_follows) {
    const bytes content = pattern(5000);
    write_file(downloads() / "a.bin", content);
    start();
    EXPECT_EQ(ask(request_with(1, "a.bin", {"tsize", "0", "blksize", "1024", "windowsize", "3"})),
              oack({"tsize", "5000", "blksize", "1024", "windowsize", "3"}));
    client_.send_to(transfer_, ack(0));
    for (std::uint16_t block = 1; block <= 3; ++block)
        EXPECT_EQ(client_.receive(), data(block, slice(content, (block - 1) * 1024u, 1024)));
    // Block 3 was lost: the ACK of 2 starts the next window after it.
    client_.send_to(transfer_, ack(2));
    EXPECT_EQ(client_.receive(), data(3, slice(content, 2048, 1024)));
    EXPECT_EQ(client_.receive(), data(4, slice(content, 3072, 1024)));
    EXPECT_EQ(client_.receive(), data(5, slice(content, 4096, 904)));
    EXPECT_EQ(client_.receive(300ms), std::nullopt) << "nothing after the short block";
    client_.send_to(transfer_, ack(5));
    EXPECT_TRUE(test_support::wait_until(
        [&] { return log_.has("Finished sending data, total blocks: 5"); }));
}

TEST_F(tftpd_packets, an_upload_with_options_starts_with_an_oack) {
    start();
    EXPECT_EQ(ask(request_with(2, "up.bin", {"blksize", "600", "tsize", "700", "windowsize", "4"})),
              oack({"blksize", "600", "tsize", "700"}));
    EXPECT_EQ(answer(data(1, pattern(600))), ack(1));
    EXPECT_EQ(answer(data(2, pattern(100))), ack(2));
    bytes expected = pattern(600);
    const bytes tail = pattern(100);
    expected.insert(expected.end(), tail.begin(), tail.end());
    EXPECT_EQ(read_file(uploads() / "up.bin"), expected);
}

TEST_F(tftpd_packets, options_off_or_refused_leave_a_plain_transfer) {
    write_file(downloads() / "a.bin", pattern(600));
    settings_.negotiate_options = false;
    start();
    EXPECT_EQ(ask(request_with(1, "a.bin", {"blksize", "1024"})),
              data(1, slice(pattern(600), 0, 512)));
    server_.stop();
    settings_.negotiate_options = true;
    start();
    ASSERT_EQ(ask(request_with(1, "a.bin", {"blksize", "1024"})), oack({"blksize", "1024"}));
    // The client will not have the options: it says so, and the transfer ends.
    EXPECT_EQ(answer(error(8), 300ms), std::nullopt);
    EXPECT_EQ(answer(ack(0), 300ms), std::nullopt) << "the transfer is gone";
}

TEST_F(tftpd_packets, wrong_block_ack_ends_a_download_with_error_5) {
    write_file(downloads() / "a.bin", pattern(2000));
    start();
    ASSERT_TRUE(ask(request(1, "a.bin")));
    EXPECT_EQ(answer(ack(7)), error(5));
    EXPECT_EQ(answer(ack(1), 300ms), std::nullopt) << "the failed transfer moves no further";
}

TEST_F(tftpd_packets, repeated_data_is_acknowledged_again_and_written_once) {
    start();
    const bytes first = pattern(512);
    const bytes last = pattern(100);
    EXPECT_EQ(ask(request(2, "up.bin")), ack(0));
    EXPECT_EQ(answer(data(1, first)), ack(1));
    EXPECT_EQ(answer(data(1, first)), ack(1));
    EXPECT_EQ(answer(data(3, first), 300ms), std::nullopt) << "a block from the future is ignored";
    EXPECT_EQ(answer(data(2, last)), ack(2));
    bytes expected = first;
    expected.insert(expected.end(), last.begin(), last.end());
    EXPECT_EQ(read_file(uploads() / "up.bin"), expected);
}

TEST_F(tftpd_packets, packets_from_a_stranger_leave_the_transfer_alone) {
    start();
    ASSERT_EQ(ask(request(2, "up.bin")), ack(0));
    scripted_client stranger;
    stranger.send_to(transfer_, data(1, pattern(10)));
    EXPECT_EQ(stranger.receive(300ms), std::nullopt);
    EXPECT_EQ(answer(data(1, pattern(3))), ack(1));
    EXPECT_EQ(read_file(uploads() / "up.bin"), pattern(3));
}

TEST_F(tftpd_packets, refused_requests_get_their_error_and_log_line) {
    write_file(downloads() / "a.bin", pattern(10));
    write_file(uploads() / "taken", pattern(10));
    struct refusal {
        bytes packet;
        bytes reply;
        std::string log_line;
    };
    const refusal cases[] = {
        {request(1, "sub/a.bin"), error(0), "File name sub/a.bin is not supported"},
        {request(1, "..\\a.bin"), error(0), "File name ..\\a.bin is not supported"},
        {request(1, ".."), error(0), "File name .. is not supported"},
        {request(1, "."), error(0), "File name . is not supported"},
        {request(1, ""), error(0), "File name  is not supported"},
        {request(1, "a.bin", "netascii"), error(0), "Unsupported mode 'netascii'"},
        {request(1, "a.bin", "OCTET"), error(0), "Unsupported mode 'OCTET'"},
        {bytes{0, 1, 'a', 'b'}, error(0), "File name too long!"},
        {bytes{0, 1, 'a', 0, 'o'}, error(0), "Mode too long!"},
        {request(1, "missing"), error(1), "Request to GET file missing"},
        {request(2, "taken"), error(6), "Request to PUT file taken"},
    };
    start();
    for (const refusal& c : cases) {
        SCOPED_TRACE(c.log_line);
        EXPECT_EQ(ask(c.packet), c.reply);
        EXPECT_TRUE(log_.has(c.log_line));
    }
    EXPECT_EQ(read_file(uploads() / "taken"), pattern(10)) << "an existing file is never replaced";
}

TEST_F(tftpd_packets, disabled_directions_are_access_violations) {
    write_file(downloads() / "a.bin", pattern(10));
    settings_.read_enable = false;
    settings_.write_enable = false;
    start();
    EXPECT_EQ(ask(request(1, "a.bin")), error(2));
    EXPECT_EQ(ask(request(2, "b.bin")), error(2));
    EXPECT_TRUE(log_.has("Access denied!"));
    EXPECT_FALSE(std::filesystem::exists(uploads() / "b.bin"));
}

TEST_F(tftpd_packets, short_and_unknown_packets_change_nothing) {
    start();
    client_.send_to(port(), {0});
    client_.send_to(port(), {0, 9, 0, 0});
    client_.send_to(port(), ack(1)); // no transfer behind the listening port
    EXPECT_EQ(client_.receive(300ms), std::nullopt);
    EXPECT_TRUE(log_.has("Invalid packet length 1!"));
    write_file(downloads() / "a.bin", pattern(3));
    EXPECT_EQ(ask(request(1, "a.bin")), data(1, pattern(3)));
}

// With a 1 s time-out and 2 resends, a silent client sees DATA 1 three
// times about a second apart, then nothing: the transfer was given up.
TEST_F(tftpd_packets, silent_client_is_given_up_after_its_resends) {
    write_file(downloads() / "a.bin", pattern(600));
    settings_.timeout = 1;
    settings_.max_retry = 2;
    start();
    const auto begin = std::chrono::steady_clock::now();
    const bytes first = data(1, slice(pattern(600), 0, 512));
    ASSERT_EQ(ask(request(1, "a.bin")), first);
    std::vector<double> resend_seconds;
    while (auto packet = client_.receive(2500ms)) {
        EXPECT_EQ(*packet, first);
        resend_seconds.push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
    }
    ASSERT_EQ(resend_seconds.size(), 2u);
    EXPECT_NEAR(resend_seconds[0], 1.25, 0.5);
    EXPECT_NEAR(resend_seconds[1], 2.5, 0.75);
    EXPECT_EQ(answer(ack(1), 300ms), std::nullopt) << "the transfer is gone";
}

TEST_F(tftpd_packets, a_full_table_answers_error_0_and_keeps_serving_the_others) {
    write_file(downloads() / "a.bin", pattern(1000));
    start();
    std::vector<std::unique_ptr<scripted_client>> holders;
    for (std::size_t i = 0; i < tftpd::max_sessions; ++i) {
        holders.push_back(std::make_unique<scripted_client>());
        holders.back()->send_to(port(), request(1, "a.bin"));
        ASSERT_TRUE(holders.back()->receive());
    }
    EXPECT_EQ(ask(request(1, "a.bin")), error(0));
    EXPECT_EQ(transfer_, port()) << "the refusal comes from the server's own port";
    EXPECT_EQ(client_.receive(300ms), std::nullopt) << "and it is not kept";
}
