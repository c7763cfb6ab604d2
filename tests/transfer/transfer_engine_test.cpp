// The engines against each other on a fake clock: every protocol both
// ways with the sizes around block edges, damaged blocks, a silent peer,
// and file names from the peer that try to leave the folder.

#include "support/temp_folder.h"
#include "transfer/make_transfer.h"
#include "transfer/transfer_files.h"
#include "transfer/xmodem_receiver.h"
#include "transfer/xmodem_sender.h"
#include "transfer_pair.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using namespace test_support;

namespace {

struct protocol_case {
    transfer_protocol protocol;
    const char* name;
};

class RoundTrip : public testing::TestWithParam<protocol_case> {};

TEST_P(RoundTrip, EverySizeArrivesByteForByte) {
    const transfer_protocol protocol = GetParam().protocol;
    for (const std::size_t size : {0u, 1u, 127u, 128u, 1024u, 70001u}) {
        temp_folder folder;
        const fs::path source = folder.path() / "source.bin";
        const std::string bytes = test_bytes(size);
        write_file(source, bytes);
        const bool batch =
            protocol == transfer_protocol::ymodem || protocol == transfer_protocol::zmodem;
        fs::create_directory(folder.path() / "in");
        const fs::path arrived = folder.path() / "in" / "source.bin";
        auto sender = make_transfer({protocol, true, {source.string()}, {}});
        auto receiver = make_transfer(
            {protocol, false, {}, batch ? (folder.path() / "in").string() : arrived.string()});
        run_pair(*sender, *receiver);
        EXPECT_EQ(sender->state(), transfer_state::done) << size << " " << sender->progress().error;
        EXPECT_EQ(receiver->state(), transfer_state::done)
            << size << " " << receiver->progress().error;
        EXPECT_TRUE(read_file(arrived) == bytes) << size << " bytes differ";
        EXPECT_EQ(receiver->progress().files, 1) << size;
    }
}

TEST_P(RoundTrip, DamagedBlocksAreSentAgain) {
    const transfer_protocol protocol = GetParam().protocol;
    if (protocol == transfer_protocol::xmodem_checksum) GTEST_SKIP() << "a sum misses some damage";
    temp_folder folder;
    const fs::path source = folder.path() / "source.bin";
    const std::string bytes = test_bytes(20000);
    write_file(source, bytes);
    const fs::path arrived = folder.path() / "source.bin.1"; // batches make a new name
    const bool batch =
        protocol == transfer_protocol::ymodem || protocol == transfer_protocol::zmodem;
    auto sender = make_transfer({protocol, true, {source.string()}, {}});
    auto receiver =
        make_transfer({protocol, false, {}, batch ? folder.string() : arrived.string()});
    std::size_t seen = 0;
    int damaged = 0;
    run_pair(*sender, *receiver, [&](std::string& bytes_on_line) {
        for (char& c : bytes_on_line)
            if (++seen % 3001 == 0) {
                c = static_cast<char>(c ^ 0x04);
                ++damaged;
            }
    });
    EXPECT_GT(damaged, 3);
    EXPECT_EQ(receiver->state(), transfer_state::done) << receiver->progress().error;
    EXPECT_TRUE(read_file(arrived) == bytes);
}

INSTANTIATE_TEST_SUITE_P(Protocols, RoundTrip,
                         testing::Values(protocol_case{transfer_protocol::xmodem_checksum,
                                                       "XmodemSum"},
                                         protocol_case{transfer_protocol::xmodem_crc, "XmodemCrc"},
                                         protocol_case{transfer_protocol::xmodem_1k, "Xmodem1k"},
                                         protocol_case{transfer_protocol::ymodem, "Ymodem"},
                                         protocol_case{transfer_protocol::zmodem, "Zmodem"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(YmodemBatch, SeveralFilesArriveUnderTheirNames) {
    temp_folder folder;
    fs::create_directory(folder.path() / "out");
    fs::create_directory(folder.path() / "in");
    std::vector<std::string> paths;
    for (const char* name : {"a.txt", "b.bin", "empty"}) {
        write_file(folder.path() / "out" / name,
                   std::string(name) == "empty" ? "" : test_bytes(3000, name[0]));
        paths.push_back((folder.path() / "out" / name).string());
    }
    for (const transfer_protocol protocol :
         {transfer_protocol::ymodem, transfer_protocol::zmodem}) {
        fs::remove_all(folder.path() / "in");
        fs::create_directory(folder.path() / "in");
        auto sender = make_transfer({protocol, true, paths, {}});
        auto receiver = make_transfer({protocol, false, {}, (folder.path() / "in").string()});
        run_pair(*sender, *receiver);
        EXPECT_EQ(receiver->progress().files, 3);
        for (const char* name : {"a.txt", "b.bin", "empty"})
            EXPECT_EQ(read_file(folder.path() / "in" / name),
                      read_file(folder.path() / "out" / name))
                << name;
    }
}

// An XMODEM receiver asks for CRCs three times, then for sums, every three
// seconds, and gives up after twenty tries.
TEST(Xmodem, ReceiverFallsBackToSumsThenGivesUp) {
    temp_folder folder;
    xmodem_receiver receiver((folder.path() / "f").string(), xmodem_receiver::variant::xmodem_crc);
    transfer_time now{};
    receiver.start(now);
    std::string asked = receiver.take_output();
    for (int second = 0; second < 120 && !receiver.finished(); ++second) {
        now += std::chrono::seconds(1);
        receiver.tick(now);
        asked += receiver.take_output();
    }
    EXPECT_EQ(asked.substr(0, 5), "CCC\x15\x15");
    EXPECT_EQ(receiver.state(), transfer_state::failed);
    EXPECT_EQ(std::count(asked.begin(), asked.end(), '\x15') + 3, xmodem_receiver::start_requests);
}

// A block without an answer goes again after ten seconds, the same bytes;
// after ten repeats the sender gives up.
TEST(Xmodem, SilentReceiverGetsTheBlockAgainThenNothing) {
    temp_folder folder;
    write_file(folder.path() / "f", test_bytes(300));
    xmodem_sender sender({(folder.path() / "f").string()}, xmodem_sender::variant::xmodem);
    transfer_time now{};
    sender.start(now);
    sender.receive(std::string("C"), now);
    now += xmodem_sender::settle;
    sender.tick(now);
    const std::string block = sender.take_output();
    ASSERT_EQ(block.size(), 3u + 128 + 2);
    sender.tick(now + std::chrono::seconds(9));
    EXPECT_TRUE(sender.take_output().empty());
    now += xmodem_sender::ack_wait;
    sender.tick(now);
    EXPECT_EQ(sender.take_output(), block);
    for (int i = 0; i < xmodem_sender::retries; ++i) {
        now += xmodem_sender::ack_wait;
        sender.tick(now);
    }
    EXPECT_EQ(sender.state(), transfer_state::failed);
}

// A receiver empties its input right after it asks or answers (lrzsz
// does), so every block waits a moment before it goes, and the first one
// and the EOT a longer one. An EOT the receiver missed goes again on its NAK.
TEST(Xmodem, BlocksWaitForTheReceiverToListen) {
    temp_folder folder;
    write_file(folder.path() / "f", test_bytes(200));
    xmodem_sender sender({(folder.path() / "f").string()}, xmodem_sender::variant::xmodem);
    transfer_time now{};
    sender.start(now);
    // What the sender sends within `wait` of `answer`, and not sooner.
    const auto sent_after = [&](const char* answer, transfer_duration wait) {
        sender.receive(std::string(answer), now);
        sender.tick(now + wait - std::chrono::milliseconds(1));
        EXPECT_EQ(sender.take_output(), "") << "sent too soon after " << int(answer[0]);
        now += wait;
        sender.tick(now);
        return sender.take_output();
    };
    EXPECT_EQ(sent_after("C", xmodem_sender::settle).size(), 3u + 128 + 2);
    EXPECT_EQ(sent_after("\x06", xmodem_sender::turnaround).size(), 3u + 128 + 2);
    EXPECT_EQ(sent_after("\x15", xmodem_sender::turnaround).size(), 3u + 128 + 2); // again
    EXPECT_EQ(sent_after("\x06", xmodem_sender::settle), "\x04");
    EXPECT_EQ(sent_after("\x15", xmodem_sender::turnaround), "\x04"); // the EOT was lost
    EXPECT_EQ(sender.state(), transfer_state::running);
}

TEST(Xmodem, CancelTellsThePeer) {
    temp_folder folder;
    xmodem_receiver receiver((folder.path() / "f").string(), xmodem_receiver::variant::xmodem_crc);
    receiver.start({});
    receiver.take_output();
    receiver.request_cancel();
    receiver.tick({});
    EXPECT_EQ(receiver.take_output(), std::string(8, '\x18') + std::string(8, '\b'));
    EXPECT_EQ(receiver.state(), transfer_state::cancelled);
}

TEST(TransferFiles, PeerNamesStayInsideTheFolder) {
    const std::pair<const char*, const char*> cases[] = {
        {"plain.txt", "plain.txt"},
        {"../../etc/passwd", "passwd"},
        {"/abs/path", "path"},
        {"dos\\style\\name", "name"},
        {"..", ""},
        {".", ""},
        {"dir/", ""},
        {"bad\x01\nname", "bad__name"},
    };
    for (const auto& [offered, safe] : cases)
        EXPECT_EQ(safe_file_name(offered), safe) << offered;
}

TEST(TransferFiles, ExistingFilesAndLinksAreNeverOverwritten) {
    temp_folder folder;
    write_file(folder.path() / "f", "whole");
    fs::create_symlink("/tmp/nowhere-vantrel", folder.path() / "link");
    std::string error;
    // Not shorter than announced: a new name.
    target_file same = open_target(folder.string(), "f", 5, error);
    EXPECT_EQ(same.path, (folder.path() / "f.1").string());
    // Shorter: taken up where it ends.
    target_file rest = open_target(folder.string(), "f", 9, error);
    EXPECT_EQ(rest.path, (folder.path() / "f").string());
    EXPECT_EQ(rest.offset, 5u);
    target_file beside_link = open_target(folder.string(), "link", 9, error);
    EXPECT_EQ(beside_link.path, (folder.path() / "link.1").string());
    EXPECT_FALSE(fs::exists("/tmp/nowhere-vantrel"));
}

} // namespace
