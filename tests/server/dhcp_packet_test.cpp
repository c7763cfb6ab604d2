// The DHCP message on its own: the option search over well-formed,
// overloaded and broken option areas, and the layout of a reply.

#include "dhcp_fixture.h"

#include <gtest/gtest.h>
#include <optional>

using namespace dhcp_test;

namespace {

struct search_case {
    const char* name;
    bytes options; // from offset 240
    bytes file;    // at offset 108
    bytes sname;   // at offset 44
    std::optional<bytes> expected;
};

bytes with_areas(const search_case& c) {
    bytes packet(dhcp::header_size, 0);
    std::copy(c.file.begin(), c.file.end(), packet.begin() + dhcp::off_file);
    std::copy(c.sname.begin(), c.sname.end(), packet.begin() + dhcp::off_sname);
    packet.insert(packet.end(), c.options.begin(), c.options.end());
    return packet;
}

std::optional<bytes> search(const bytes& packet, std::uint8_t code) {
    const auto value = dhcp::find_option(packet, code);
    if (!value) return std::nullopt;
    return bytes(value->begin(), value->end());
}

bytes tail_of_file_with(bytes option_bytes) {
    bytes file(dhcp::file_size - option_bytes.size(), 0);
    file.insert(file.end(), option_bytes.begin(), option_bytes.end());
    return file;
}

} // namespace

TEST(dhcp_packet, option_search_finds_only_values_inside_the_data) {
    const search_case cases[] = {
        {"plain", {53, 1, 1, 255}, {}, {}, bytes{1}},
        {"after pads and another option", {0, 0, 12, 2, 'a', 'b', 53, 1, 3, 255}, {}, {}, bytes{3}},
        {"empty value", {53, 0, 255}, {}, {}, bytes{}},
        {"no end option", {53, 1, 7}, {}, {}, bytes{7}},
        {"zero-length option area", {}, {}, {}, std::nullopt},
        {"only pads", {0, 0, 0}, {}, {}, std::nullopt},
        {"behind the end option", {255, 53, 1, 1}, {}, {}, std::nullopt},
        {"length runs past the data", {53, 5, 1}, {}, {}, std::nullopt},
        {"code without a length", {53}, {}, {}, std::nullopt},
        {"earlier option runs past the data", {12, 200, 53, 1, 1}, {}, {}, std::nullopt},
        {"overload into file", {52, 1, 1, 255}, {53, 1, 3, 255}, {}, bytes{3}},
        {"overload into sname", {52, 1, 2, 255}, {}, {53, 1, 5, 255}, bytes{5}},
        {"file before sname", {52, 1, 3, 255}, {53, 1, 3, 255}, {53, 1, 5, 255}, bytes{3}},
        {"no overload bit", {52, 1, 0, 255}, {53, 1, 3, 255}, {53, 1, 5, 255}, std::nullopt},
        {"overload without value", {52, 0, 255}, {53, 1, 3, 255}, {}, std::nullopt},
        {"overload loop", {52, 1, 3, 255}, {52, 1, 3, 255}, {52, 1, 3, 255}, std::nullopt},
        {"file option runs into the cookie",
         {52, 1, 1, 255},
         tail_of_file_with({53, 4, 1}),
         {},
         std::nullopt},
        {"file option ends at the field's end",
         {52, 1, 1, 255},
         tail_of_file_with({53, 1, 9}),
         {},
         bytes{9}},
    };
    for (const search_case& c : cases)
        EXPECT_EQ(search(with_areas(c), dhcp::opt_message_type), c.expected) << c.name;
}

TEST(dhcp_packet, packets_shorter_than_the_header_have_no_options) {
    for (const std::size_t size : {0, 1, 100, 239, 240}) {
        bytes packet(size, 53);
        EXPECT_EQ(dhcp::find_option(packet, 53), std::nullopt) << size;
    }
}

TEST(dhcp_packet, four_byte_options_read_in_network_order) {
    const bytes packet =
        client_message(dhcp::request, mac_a, {option32(50, 0xC6120064), option(54, {1, 2, 3})});
    EXPECT_EQ(dhcp::find_u32(packet, 50), 0xC6120064u);
    EXPECT_EQ(dhcp::find_u32(packet, 54), std::nullopt) << "not 4 bytes";
}

TEST(dhcp_packet, reply_has_552_bytes_the_request_fields_and_options_in_order) {
    bytes request = client_message(dhcp::discover, mac_a, {option(12, bytes(60, 'h'))});
    put32(request, dhcp::off_giaddr, 0x0A000001);
    request.resize(dhcp::header_size + 300, 0);
    const dhcp::message reply = dhcp::build_reply(request, {.type = dhcp::offer,
                                                            .your_ip = 0xC6120064,
                                                            .server_id = 0xC6120001,
                                                            .lease_time = 7200,
                                                            .router = 0xC6120001,
                                                            .subnet = 0xFFFFFF00,
                                                            .boot_file = std::string(200, 'b')});
    ASSERT_EQ(reply.size(), 552u);
    EXPECT_EQ(bytes(reply.begin(), reply.begin() + 4), (bytes{2, 1, 6, 0}));
    EXPECT_TRUE(std::equal(reply.begin() + 4, reply.begin() + 8, request.begin() + 4)) << "xid";
    EXPECT_EQ(reply[dhcp::off_flags], 0x80);
    EXPECT_EQ(dhcp::read32(reply, dhcp::off_yiaddr), 0xC6120064u);
    EXPECT_EQ(dhcp::read32(reply, 20), 0u) << "siaddr";
    EXPECT_EQ(dhcp::read32(reply, dhcp::off_giaddr), 0x0A000001u);
    EXPECT_TRUE(std::equal(mac_a.begin(), mac_a.end(), reply.begin() + dhcp::off_chaddr));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&reply[dhcp::off_file])),
              std::string(127, 'b'));
    const bytes options(reply.begin() + dhcp::off_cookie, reply.begin() + dhcp::off_cookie + 35);
    EXPECT_EQ(options, (bytes{99, 130, 83, 99,  53, 1, 2, 54, 4, 198, 18,  0,   1, 51,  4, 0, 0, 28,
                              32, 3,   4,  198, 18, 0, 1, 1,  4, 255, 255, 255, 0, 255, 0, 0, 0}));
}

TEST(dhcp_packet, reply_leaves_out_options_that_are_zero) {
    const dhcp::message reply =
        dhcp::build_reply(client_message(dhcp::request, mac_a),
                          {.type = dhcp::ack, .server_id = 0x7F000001, .boot_file = ""});
    const bytes options(reply.begin() + dhcp::off_options, reply.begin() + dhcp::off_options + 10);
    EXPECT_EQ(options, (bytes{53, 1, 5, 54, 4, 127, 0, 0, 1, 255}));
}

TEST(dhcp_packet, mac_text_needs_six_hexadecimal_numbers) {
    EXPECT_EQ(dhcp::parse_mac("02:00:0a:0B:c:0d"),
              (dhcp::mac_address{0x02, 0x00, 0x0a, 0x0b, 0x0c, 0x0d}));
    for (const char* text : {"", "02:00:0a:0b:0c", "02-00-0a-0b-0c-0d", "zz:00:00:00:00:00"})
        EXPECT_EQ(dhcp::parse_mac(text), std::nullopt) << text;
    EXPECT_EQ(dhcp::format_mac(mac_s), "02:00:00:00:00:5A");
}
