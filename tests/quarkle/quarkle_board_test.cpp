// The requests against the simulated board: identity, reads and writes,
// the custom setting in chunks, the device scan and the register refresh.

#include "platform/message_target.h"
#include "quarkle/quarkle_device_list.h"
#include "quarkle/quarkle_refresh.h"
#include "quarkle/quarkle_requests.h"
#include "quarkle/quarkle_simulator.h"
#include "quarkle/usb_bus.h"
#include "support/message_recorder.h"

#include <gtest/gtest.h>

namespace {

const quarkle_simulator::serial_number serial{0x00, 0x11, 0x22, 0x33, 0x44, 0x55,
                                              0x66, 0x77, 0x88, 0x99, 0xAA, 0xFB};

using test_support::message_recorder;

// What `window` was posted, as (message, wparam) pairs.
std::vector<std::pair<unsigned, std::uintptr_t>> posted_pairs(const message_recorder& window) {
    std::vector<std::pair<unsigned, std::uintptr_t>> pairs;
    for (const message_recorder::message& m : window.posted())
        pairs.emplace_back(m.msg, m.wparam);
    return pairs;
}

class SimulatedBoard : public ::testing::Test {
  protected:
    SimulatedBoard() : board(bus.plug(5, serial)), device(open_quarkle_device(bus, 5)) {}

    simulated_bus bus;
    quarkle_simulator& board;
    std::unique_ptr<quarkle_device> device;
};

TEST_F(SimulatedBoard, OpensWithItsIdentity) {
    ASSERT_TRUE(device);
    EXPECT_EQ(device->usb_address, 5);
    EXPECT_EQ(device->serial_text, "00112233445566778899AAFB");
    EXPECT_EQ(device->hardware_version, "V1.2");
    EXPECT_EQ(device->firmware_version, "V3.4");
    EXPECT_EQ(device->product, "Quarkle Switch Board");
    EXPECT_FALSE(open_quarkle_device(bus, 6));
}

TEST_F(SimulatedBoard, ABoardThatAnswersIdentifyWronglyKeepsEmptyTexts) {
    bus.plug(6, serial).fail_next(9);
    const auto other = open_quarkle_device(bus, 6);
    ASSERT_TRUE(other);
    EXPECT_EQ(other->serial_text, "");
    EXPECT_EQ(other->firmware_version, "");
}

TEST_F(SimulatedBoard, WritesAndReadsBackRegisters) {
    const register_id id{1, 3, 7, 60};
    EXPECT_EQ(write_register(*device, id, 0xBEEF), quarkle_ok);
    std::uint16_t value = 0;
    EXPECT_EQ(read_register(*device, id, value), quarkle_ok);
    EXPECT_EQ(value, 0xBEEF);
    EXPECT_EQ(board.value(id), 0xBEEF);
    board.fail_next(7);
    EXPECT_EQ(write_register(*device, id, 1), -7);
    EXPECT_EQ(board.value(id), 0xBEEF);
    EXPECT_LT(read_register(*device, {0, 5, 0, 0}, value), 0); // no such register
}

TEST_F(SimulatedBoard, StoresTwentyEntriesInChunksOfFourteenAndSix) {
    changed_list changes;
    for (std::uint8_t i = 0; i < 20; ++i)
        changes.emplace_back(register_id{std::uint8_t(i % 2), std::uint8_t(20 + i % 5),
                                         std::uint8_t(i % 8), std::uint8_t(i * 5)},
                             std::uint16_t(0x1000 + i * 0x111));
    ASSERT_EQ(store_custom(*device, changes), quarkle_ok);
    EXPECT_EQ(board.custom_setting(), changes);

    const auto& chunks = board.custom_chunks();
    ASSERT_EQ(chunks.size(), 2u);
    const auto first = payload_of(chunks[0]), second = payload_of(chunks[1]);
    std::uint8_t xor_byte = 0;
    for (const auto& [id, value] : changes)
        for (int shift = 0; shift < 32; shift += 8)
            xor_byte ^= std::uint8_t(pack_custom_entry(id, value) >> shift);
    EXPECT_EQ(first[0], 20);
    EXPECT_EQ(second[0], 20);
    EXPECT_EQ(first[1], xor_byte);
    EXPECT_EQ(second[1], xor_byte);
    EXPECT_EQ(first[2], 0);
    EXPECT_EQ(first[3], 14);
    EXPECT_EQ(second[2], 14);
    EXPECT_EQ(second[3], 6);
    // After the six entries of the last chunk the first chunk's bytes remain.
    EXPECT_TRUE(std::equal(first.begin() + 28, first.end(), second.begin() + 28));
    EXPECT_FALSE(std::equal(first.begin() + 4, first.begin() + 28, second.begin() + 4));
    EXPECT_EQ(pack_custom_entry({1, 21, 3, 100}, 0xABCD), 0xABCDC8EBu);
}

TEST_F(SimulatedBoard, ACustomSettingStopsAtTheFirstFailingChunkAndHasAtMost255Entries) {
    changed_list changes(20, {register_id{0, 2, 0, 0}, 0x1140});
    board.fail_next(4); // refuses the first chunk; a second would be recorded
    EXPECT_EQ(store_custom(*device, changes), -4);
    EXPECT_TRUE(board.custom_chunks().empty());
    EXPECT_TRUE(board.custom_setting().empty());

    EXPECT_EQ(store_custom(*device, changed_list(256, changes[0])), quarkle_too_long);
    EXPECT_TRUE(board.custom_chunks().empty());
    EXPECT_EQ(store_custom(*device, changed_list(255, changes[0])), quarkle_ok);
    EXPECT_EQ(board.custom_setting().size(), 255u);
}

TEST_F(SimulatedBoard, TheRefreshReadsEveryRegisterInKeyOrderAndReportsEach) {
    bus.unplug(5);
    bus.plug(5, serial);
    device = open_quarkle_device(bus, 5);
    register_values values;
    message_recorder window;
    const std::atomic<bool> running{true};
    refresh_registers(*device, values, window, running);
    ASSERT_EQ(values.size(), register_map().size());
    EXPECT_EQ(values.front().first, register_map().begin()->first);
    const auto phy4_control = std::find_if(values.begin(), values.end(), [](const auto& v) {
        return v.first == register_id{0, 4, 0, 0};
    });
    EXPECT_EQ(phy4_control->second, 0x1140);
    ASSERT_EQ(posted_pairs(window).size(), values.size() + 1);
    EXPECT_EQ(posted_pairs(window)[0], std::pair(unsigned(WM_QUARKLE_PROGRESS), std::uintptr_t(1)));
    EXPECT_EQ(posted_pairs(window)[values.size() - 1].second, values.size());
    EXPECT_EQ(posted_pairs(window).back().first, unsigned(WM_QUARKLE_LOADED));

    // An unplugged board: every read fails and is left out, the end still comes.
    bus.unplug(5);
    values.clear();
    window.clear();
    refresh_registers(*device, values, window, running);
    EXPECT_TRUE(values.empty());
    EXPECT_EQ(posted_pairs(window).back().first, unsigned(WM_QUARKLE_LOADED));
}

TEST(DeviceList, ScanKeepsSeenBoardsAddsNewOnesAndDropsMissingOnes) {
    simulated_bus bus;
    quarkle_device_list list;
    EXPECT_EQ(list.scan(bus).added, 0u);
    bus.plug(3, serial);
    bus.plug(9, serial);
    auto result = list.scan(bus);
    EXPECT_EQ(result.added, 2u);
    EXPECT_TRUE(result.removed.empty());
    ASSERT_EQ(list.size(), 2u);
    quarkle_device* kept = &list[1];

    bus.unplug(3);
    bus.plug(4, serial);
    result = list.scan(bus);
    EXPECT_EQ(result.removed, std::vector<std::size_t>{0});
    EXPECT_EQ(result.added, 1u);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(&list[0], kept);
    EXPECT_EQ(list[1].usb_address, 4);

    bus.unplug(4);
    bus.unplug(9);
    result = list.scan(bus);
    EXPECT_EQ(result.removed, (std::vector<std::size_t>{1, 0}));
    EXPECT_EQ(list.size(), 0u);
}

TEST(UsbBus, InitialisesAndFindsNoBoardOnAMachineWithoutOne) {
    usb_bus bus;
    quarkle_device_list list;
    EXPECT_EQ(list.scan(bus).added, 0u);
    EXPECT_FALSE(bus.open(1));
}

} // namespace
