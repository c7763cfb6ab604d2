// ZMODEM's frames, its start seen in terminal output, a peer's file name
// that tries to leave the folder, and a partial file taken up again.

#include "support/temp_folder.h"
#include "transfer/zmodem_detector.h"
#include "transfer/zmodem_frame.h"
#include "transfer/zmodem_receiver.h"
#include "transfer/zmodem_sender.h"
#include "transfer_pair.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using namespace test_support;
using namespace zmodem;

namespace {

std::vector<reader::event> read_all(reader& in, const std::string& bytes) {
    std::vector<reader::event> events;
    for (const char c : bytes) {
        const reader::event event = in.feed(static_cast<unsigned char>(c));
        if (event != reader::event::none) events.push_back(event);
    }
    return events;
}

// Every byte value, the touchy ones escaped, through every header format
// and both CRCs.
TEST(ZmodemFrame, HeadersAndDataComeBackAsSent) {
    std::string all;
    for (int i = 0; i < 256; ++i)
        all.push_back(static_cast<char>(i));
    const header sent = position_header(ZDATA, 0x12345678);
    for (const bool crc32 : {false, true}) {
        for (const bool control : {false, true}) {
            reader in;
            const std::string line = binary_header(sent, crc32, {control}) +
                                     subpacket(all, ZCRCG, crc32, {control}) +
                                     subpacket({}, ZCRCE, crc32, {control});
            if (control) {
                for (char c : line.substr(3)) // after ZPAD ZDLE format
                    EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20 && c != '\x18') << int(c);
            }
            EXPECT_EQ(read_all(in, line),
                      (std::vector{reader::event::got_header, reader::event::got_data,
                                   reader::event::got_data}))
                << crc32 << control;
        }
        reader in;
        std::vector<reader::event> events;
        const std::string line = binary_header(sent, crc32) + subpacket(all, ZCRCW, crc32);
        for (const char c : line) {
            const reader::event event = in.feed(static_cast<unsigned char>(c));
            if (event == reader::event::got_header) {
                EXPECT_EQ(in.frame().position(), 0x12345678u);
            }
            if (event == reader::event::got_data) {
                EXPECT_EQ(in.data(), all);
                EXPECT_EQ(in.end(), ZCRCW);
            }
        }
    }
    reader in;
    const std::string hex = hex_header(flags_header(ZRINIT, CANFDX | CANFC32));
    EXPECT_EQ(hex.substr(0, 4), "**\x18"
                                "B");
    EXPECT_EQ(read_all(in, hex), std::vector{reader::event::got_header});
    EXPECT_EQ(in.frame().type, ZRINIT);
    EXPECT_EQ(in.frame().data[ZF0], CANFDX | CANFC32);
}

TEST(ZmodemFrame, DamageAndCancelAreTold) {
    reader in;
    std::string hex = hex_header(position_header(ZRPOS, 77));
    hex[6] = hex[6] == '0' ? '1' : '0';
    EXPECT_EQ(read_all(in, hex), std::vector{reader::event::bad_header});
    std::string data = binary_header(position_header(ZDATA, 0), true) +
                       subpacket(std::string("hello"), ZCRCE, true);
    data[data.size() - 8] ^= 1; // inside "hello"
    EXPECT_EQ(read_all(in, data),
              (std::vector{reader::event::got_header, reader::event::bad_data}));
    EXPECT_EQ(read_all(in, std::string(5, '\x18')), std::vector{reader::event::cancelled});
}

TEST(ZmodemDetector, FindsAStartAcrossChunksAndNothingElse) {
    const std::string init = "rz waiting to receive." + hex_header(flags_header(ZRINIT, CANFDX));
    zmodem_detector detector;
    EXPECT_EQ(detector.scan(std::string_view(init).substr(0, 27)), zmodem_start::none);
    EXPECT_EQ(detector.scan(std::string_view(init).substr(27)), zmodem_start::send);

    zmodem_detector sender_side;
    EXPECT_EQ(sender_side.scan("rz\r" + hex_header(position_header(ZRQINIT, 0))),
              zmodem_start::receive);

    zmodem_detector quiet;
    std::string lookalike = hex_header(position_header(ZRQINIT, 0));
    lookalike[13] = '7'; // the CRC no longer matches
    EXPECT_EQ(quiet.scan("ls -l *.c **/*.h\r\n" + lookalike), zmodem_start::none);
    EXPECT_EQ(quiet.scan(hex_header(position_header(ZRPOS, 0))), zmodem_start::none);
}

// A sender that offers "../../outside" gets its data written inside the
// folder, as "outside".
TEST(ZmodemReceiver, PeerFileNameCannotLeaveTheFolder) {
    temp_folder folder;
    fs::create_directory(folder.path() / "in");
    zmodem_receiver receiver((folder.path() / "in").string());
    transfer_time now{};
    receiver.start(now);
    std::string line = hex_header(position_header(ZRQINIT, 0));
    line += binary_header(position_header(ZFILE, 0), false);
    line += subpacket(std::string("../../outside\0"
                                  "4 0 100644",
                                  25),
                      ZCRCW, false);
    line += binary_header(position_header(ZDATA, 0), false) +
            subpacket(std::string("data"), ZCRCE, false);
    line += binary_header(position_header(ZEOF, 4), false);
    receiver.receive(line, now);
    EXPECT_EQ(read_file(folder.path() / "in" / "outside"), "data");
    EXPECT_FALSE(fs::exists(folder.path() / "outside"));
    EXPECT_EQ(receiver.progress().files, 1);
}

// What a broken transfer left is kept, and the next transfer sends only
// the rest.
TEST(ZmodemReceiver, PartialFileIsTakenUpWhereItEnds) {
    temp_folder folder;
    fs::create_directory(folder.path() / "out");
    fs::create_directory(folder.path() / "in");
    const std::string bytes = test_bytes(50000);
    write_file(folder.path() / "out" / "image.bin", bytes);
    write_file(folder.path() / "in" / "image.bin", bytes.substr(0, 20000));
    zmodem_sender sender({(folder.path() / "out" / "image.bin").string()});
    zmodem_receiver receiver((folder.path() / "in").string());
    run_pair(sender, receiver);
    EXPECT_EQ(receiver.state(), transfer_state::done);
    EXPECT_TRUE(read_file(folder.path() / "in" / "image.bin") == bytes);
    EXPECT_EQ(sender.progress().total_bytes, 30000u);
}

// A receiver nobody answers asks again every ten seconds, then gives up
// and says so with CANs.
TEST(ZmodemReceiver, SilentSenderTimesOut) {
    temp_folder folder;
    zmodem_receiver receiver(folder.string());
    transfer_time now{};
    receiver.start(now);
    const std::string invite = receiver.take_output();
    int invitations = 1;
    for (int i = 0; i < 20 && !receiver.finished(); ++i) {
        now += zmodem_receiver::wait;
        receiver.tick(now);
        const std::string out = receiver.take_output();
        if (out == invite)
            ++invitations;
        else
            EXPECT_EQ(out.substr(0, 8), std::string(8, '\x18'));
    }
    EXPECT_EQ(invitations, 1 + zmodem_receiver::retries);
    EXPECT_EQ(receiver.state(), transfer_state::failed);
}

} // namespace
