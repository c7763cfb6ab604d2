// The options of a TFTP request: how they are cut from the packet and what
// the server grants of them, as the OACK's bytes.

#include "server/tftp_options.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using option_list = std::vector<std::pair<std::string_view, std::string_view>>;

// "name\0value\0..." as an OACK carries it, after its opcode.
std::vector<std::uint8_t> oack(std::string_view pairs) {
    std::vector<std::uint8_t> packet{0, 6};
    packet.insert(packet.end(), pairs.begin(), pairs.end());
    return packet;
}

} // namespace

TEST(tftp_options, cut_from_the_request_in_pairs) {
    using namespace std::string_literals;
    const std::string packet = "\0\1name\0octet\0blksize\0001468\0tsize\0000\0timeout"s;
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(packet.data()), packet.size());
    EXPECT_EQ(tftp::parse_options(bytes, 13), (option_list{{"blksize", "1468"}, {"tsize", "0"}}))
        << "a name without its value is left out";
    EXPECT_EQ(tftp::parse_options(bytes, packet.size()), option_list{});
    EXPECT_EQ(tftp::parse_options(bytes, packet.size() + 1), option_list{});
}

TEST(tftp_options, granted_within_the_limits) {
    using namespace std::string_literals;
    const struct {
        const char* name;
        option_list asked;
        bool is_read;
        std::size_t block_size;
        std::uint16_t window;
        int timeout;
        std::string granted; // empty: no OACK
        std::uint64_t file_size = 1234;
    } cases[] = {
        {"nothing asked", {}, true, 512, 1, 0, ""},
        {"unknown only", {{"multicast", "1"}}, true, 512, 1, 0, ""},
        {"blksize", {{"blksize", "1468"}}, true, 1468, 1, 0, "blksize\0001468\0"s},
        {"any case", {{"BlkSize", "1468"}}, true, 1468, 1, 0, "blksize\0001468\0"s},
        {"blksize too large", {{"blksize", "70000"}}, true, 65464, 1, 0, "blksize\00065464\0"s},
        {"blksize too small", {{"blksize", "7"}}, true, 512, 1, 0, ""},
        {"blksize not a number", {{"blksize", "1k"}}, true, 512, 1, 0, ""},
        {"blksize empty", {{"blksize", ""}}, true, 512, 1, 0, ""},
        {"asked twice",
         {{"blksize", "1024"}, {"blksize", "8"}},
         true,
         1024,
         1,
         0,
         "blksize\0001024\0"s},
        {"tsize of a read", {{"tsize", "0"}}, true, 512, 1, 0, "tsize\0001234\0"s},
        {"tsize of a write", {{"tsize", "99"}}, false, 512, 1, 0, "tsize\00099\0"s},
        {"tsize of an empty file", {{"tsize", "0"}}, true, 512, 1, 0, "", 0},
        {"timeout", {{"timeout", "5"}}, true, 512, 1, 5, "timeout\0005\0"s},
        {"timeout 0", {{"timeout", "0"}}, true, 512, 1, 0, ""},
        {"timeout 256", {{"timeout", "256"}}, true, 512, 1, 0, ""},
        {"windowsize", {{"windowsize", "8"}}, true, 512, 8, 0, "windowsize\0008\0"s},
        {"windowsize too large", {{"windowsize", "9999"}}, true, 512, 64, 0, "windowsize\00064\0"s},
        {"windowsize 0", {{"windowsize", "0"}}, true, 512, 1, 0, ""},
        {"windowsize of a write", {{"windowsize", "8"}}, false, 512, 1, 0, ""},
        {"in the order asked",
         {{"tsize", "0"}, {"blksize", "1468"}, {"timeout", "6"}, {"windowsize", "4"}},
         true,
         1468,
         4,
         6,
         "tsize\0001234\0blksize\0001468\0timeout\0006\0windowsize\0004\0"s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const tftp::transfer_options got = tftp::negotiate(c.asked, c.is_read, c.file_size);
        EXPECT_EQ(got.block_size, c.block_size);
        EXPECT_EQ(got.window, c.window);
        EXPECT_EQ(got.timeout_seconds, c.timeout);
        EXPECT_EQ(got.oack, c.granted.empty() ? std::vector<std::uint8_t>{} : oack(c.granted));
    }
}
