// Register ids and their text, the register map and grid layout, and the
// packet with its check byte and cipher.

#include "quarkle/quarkle_cipher.h"
#include "quarkle/quarkle_family.h"
#include "quarkle/quarkle_packet.h"
#include "quarkle/register_layout.h"
#include "quarkle/register_map.h"

#include <gtest/gtest.h>

namespace {

TEST(RegisterText, ParsesAnOptionalMAndThreeNumbers) {
    const struct {
        const char* text;
        std::optional<register_id> id;
    } cases[] = {
        {"2-0-4", register_id{0, 2, 0, 4}},
        {"M3-7-60", register_id{1, 3, 7, 60}},
        {"20-0-19", register_id{0, 20, 0, 19}},
        {"255-255-255", register_id{0, 255, 255, 255}},
        {"2-0", std::nullopt},
        {"2-0-4-1", std::nullopt},
        {"M", std::nullopt},
        {"", std::nullopt},
        {"m3-7-60", std::nullopt},
        {"2--4", std::nullopt},
        {"2-0-4 ", std::nullopt},
        {"-2-0-4", std::nullopt},
        {"256-0-4", std::nullopt},
        {"2-0-x", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parse_register_text(c.text), c.id) << '"' << c.text << '"';
        if (c.id) {
            EXPECT_EQ(register_text(*c.id), c.text);
        }
    }
}

TEST(RegisterMap, SortsByRegisterNumberFirstAndHoldsEveryPortsRegisters) {
    const register_table& map = register_map();
    EXPECT_EQ(map.size(), 183u);
    EXPECT_EQ(map.begin()->first, (register_id{0, 2, 0, 0}));
    EXPECT_EQ(std::prev(map.end())->first, (register_id{1, 7, 7, 61}));
    for (const std::uint8_t port : {0, 1, 5})
        EXPECT_FALSE(map.contains({0, port, 0, 0}));
    EXPECT_TRUE(map.contains({0, 21, 0, 30}));
    EXPECT_FALSE(map.contains({0, 21, 0, 5}));
    EXPECT_EQ(&map, &register_map());
}

TEST(RegisterMap, ChangedMeansTheMaskedBitsLeaveTheDefault) {
    const struct {
        register_id id;
        std::uint16_t value;
        bool changed;
    } cases[] = {
        {{0, 3, 0, 0}, 0x3100, false},  {{0, 3, 0, 0}, 0x3140, false}, // bit 6 is outside the mask
        {{0, 3, 0, 0}, 0x1140, true},   {{0, 7, 0, 4}, 0x0DE1, false},
        {{0, 7, 0, 4}, 0x0C01, true},   {{0, 2, 0, 7}, 0x2001, false},
        {{0, 2, 0, 7}, 0xA001, true},   {{0, 6, 0, 16}, 0x0080, false},
        {{0, 6, 0, 16}, 0x0010, true},  {{0, 4, 3, 16}, 0xC7FF, false},
        {{0, 4, 3, 16}, 0x4000, true},  {{0, 4, 0, 1}, 0xFFFF, false}, // mask 0: never changed
        {{0, 4, 0, 18}, 0x1234, false}, {{0, 5, 0, 0}, 0x0000, false}, // not in the map
    };
    for (const auto& c : cases)
        EXPECT_EQ(is_changed(c.id, c.value), c.changed) << register_text(c.id) << ' ' << c.value;
}

TEST(RegisterLayout, RowsAndColumnsPlaceEveryRegisterOfTheMap) {
    ASSERT_EQ(register_rows().size(), 34u);
    EXPECT_EQ(register_rows()[0].title, "0-0");
    EXPECT_EQ(register_rows()[25].title, "0-30");
    EXPECT_EQ(register_rows()[26].title, "3-16");
    EXPECT_EQ(register_rows()[28].title, "M3-0");
    EXPECT_EQ(register_rows()[33].title, "M7-61");
    ASSERT_EQ(port_columns().size(), 10u);
    EXPECT_STREQ(port_columns()[3].title, "PHY6");
    EXPECT_STREQ(port_columns()[9].title, "SW24");
    for (const auto& [id, limits] : register_map()) {
        EXPECT_TRUE(row_of(id)) << register_text(id);
        EXPECT_TRUE(column_of(id)) << register_text(id);
    }
    EXPECT_EQ(row_of({1, 3, 7, 60}), 32u);
    EXPECT_EQ(column_of({1, 3, 7, 60}), 1u);
    EXPECT_FALSE(row_of({1, 3, 0, 16}));
    EXPECT_FALSE(column_of({0, 5, 0, 0}));
}

TEST(Packet, CarriesLengthSequenceAndCodeUnderItsCheckByte) {
    const std::uint8_t payload[] = {1, 2, 3, 4, 5, 6};
    const quarkle_packet packet = make_packet(3, 0x1B, payload); // only 4 bits of sequence
    EXPECT_EQ(packet[0], quarkle_marker);
    std::uint8_t all = 0;
    for (const std::uint8_t b : packet)
        all ^= b;
    EXPECT_EQ(all, 0); // the check byte cancels every other byte
    const auto header = read_header(packet);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->length, 6u);
    EXPECT_EQ(header->sequence, 0xBu);
    EXPECT_EQ(header->code, 3u);
    EXPECT_TRUE(std::equal(payload, payload + 6, payload_of(packet).begin()));
    EXPECT_TRUE(std::all_of(payload_of(packet).begin() + 6, payload_of(packet).end(),
                            [](std::uint8_t b) { return b == 0; }));

    quarkle_packet bad = packet;
    bad[0] = 0x59;
    bad[3] = check_byte(bad);
    EXPECT_FALSE(read_header(bad));
    bad = packet;
    bad[40] ^= 1;
    EXPECT_FALSE(read_header(bad));
}

TEST(Cipher, IsAes128EcbOverTheFourBlocks) {
    const std::array<std::uint8_t, 16> key{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    const std::uint8_t expected[16] = {0x69, 0xc4, 0xe0, 0xd8, 0x6a, 0x7b, 0x04, 0x30,
                                       0xd8, 0xcd, 0xb7, 0x80, 0x70, 0xb4, 0xc5, 0x5a};
    quarkle_packet packet;
    for (std::size_t i = 0; i < packet.size(); ++i)
        packet[i] = std::uint8_t((i % 16) * 0x11);
    const quarkle_cipher cipher(key);
    ASSERT_TRUE(cipher.encrypt(packet));
    for (std::size_t block = 0; block < 4; ++block)
        EXPECT_TRUE(std::equal(expected, expected + 16, packet.begin() + block * 16)) << block;
    ASSERT_TRUE(cipher.decrypt(packet));
    EXPECT_EQ(packet[17], 0x11);

    quarkle_packet sent = make_packet(1, 5, {});
    const quarkle_cipher channel(quarkle_channel_key);
    quarkle_packet round = sent;
    ASSERT_TRUE(channel.encrypt(round));
    EXPECT_NE(round, sent);
    ASSERT_TRUE(channel.decrypt(round));
    EXPECT_EQ(round, sent);
}

} // namespace
