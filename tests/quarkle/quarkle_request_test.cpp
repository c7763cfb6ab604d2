// send_request against a board whose every reply is scripted: each result
// code, and every malformed reply counted as such.

#include "quarkle/quarkle_device.h"
#include "quarkle/quarkle_family.h"
#include "quarkle/quarkle_requests.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// Answers each request with a reply built from its decrypted header, then
// lets the case spoil the plain reply before it is encrypted.
class scripted_link final : public quarkle_link {
  public:
    using spoil = std::function<void(quarkle_packet&)>;
    scripted_link(unsigned reply_length, spoil change, int sent_limit = 1)
        : reply_length_(reply_length), change_(std::move(change)), sent_limit_(sent_limit) {}

    bool send(const quarkle_packet& packet) override {
        if (++sent > sent_limit_) return false;
        quarkle_packet plain = packet;
        cipher_.decrypt(plain);
        request = plain;
        const std::vector<std::uint8_t> payload(reply_length_, 0xA5);
        reply_ = make_packet(0, read_header(plain)->sequence, payload);
        if (change_) change_(reply_);
        cipher_.encrypt(reply_);
        return true;
    }
    bool receive(quarkle_packet& packet) override {
        if (silent) return false;
        packet = reply_;
        return true;
    }
    std::string manufacturer() const override { return "M"; }
    std::string product() const override { return "P"; }

    int sent = 0;
    bool silent = false; // the reply never comes
    quarkle_packet request{};

  private:
    unsigned reply_length_;
    spoil change_;
    int sent_limit_;
    quarkle_packet reply_{};
    quarkle_cipher cipher_{quarkle_channel_key};
};

// Rewrites header fields of a plain reply and, unless told not to, mends
// its check byte.
scripted_link::spoil set_header(int marker, int length, int sequence_step, int status,
                                bool mend_check = true) {
    return [=](quarkle_packet& p) {
        std::uint32_t word = p[0] | p[1] << 8 | p[2] << 16;
        if (marker >= 0) word = (word & ~0xFFu) | unsigned(marker);
        if (length >= 0) word = (word & ~(0x3Fu << 8)) | unsigned(length) << 8;
        const unsigned sequence = ((word >> 14) + unsigned(sequence_step)) & 0x0F;
        word = (word & ~(0x0Fu << 14)) | sequence << 14;
        if (status >= 0) word = (word & ~(0x3Fu << 18)) | unsigned(status) << 18;
        p[0] = std::uint8_t(word);
        p[1] = std::uint8_t(word >> 8);
        p[2] = std::uint8_t(word >> 16);
        p[3] = mend_check ? check_byte(p) : std::uint8_t(check_byte(p) ^ 0x40);
    };
}

TEST(SendRequest, ReturnsTheCodeOfEveryKindOfReply) {
    const struct {
        const char* name;
        scripted_link::spoil change;
        unsigned reply_length; // the board's
        int result;
    } cases[] = {
        {"good reply", {}, 2, quarkle_ok},
        {"good reply, mended header", set_header(-1, -1, 0, -1), 2, quarkle_ok},
        {"wrong marker", set_header(0x59, -1, 0, -1), 2, quarkle_malformed},
        {"length above 60", set_header(-1, 61, 0, -1), 2, quarkle_malformed},
        {"length 63", set_header(-1, 63, 0, -1), 2, quarkle_malformed},
        {"other sequence", set_header(-1, -1, 1, -1), 2, quarkle_malformed},
        {"wrong check byte", set_header(-1, -1, 0, -1, false), 2, quarkle_malformed},
        {"longer reply", {}, 4, quarkle_malformed},
        {"shorter reply", {}, 1, quarkle_malformed},
        {"error status", set_header(-1, 0, 0, 5), 0, -5},
        {"error status 63", set_header(-1, 0, 0, 63), 0, -63},
        {"nothing came back", {}, 2, quarkle_usb_error},
    };
    for (const auto& c : cases) {
        auto link = std::make_unique<scripted_link>(c.reply_length, c.change);
        scripted_link& script = *link;
        script.silent = c.result == quarkle_usb_error;
        quarkle_device device(std::move(link));
        std::array<std::uint8_t, 2> reply{};
        EXPECT_EQ(send_request(device, quarkle_read_register, std::array<std::uint8_t, 4>{}, reply),
                  c.result)
            << c.name;
        EXPECT_EQ(script.sent, 1) << c.name;
        if (c.result == quarkle_ok) {
            EXPECT_EQ(reply[1], 0xA5) << c.name;
        }
    }
}

TEST(SendRequest, CountsItsSequenceAndRefusesLongPayloadsUnsent) {
    auto link = std::make_unique<scripted_link>(0, set_header(-1, -1, 0, -1), 100);
    scripted_link& script = *link;
    quarkle_device device(std::move(link));
    device.sequence = 0x0E;
    for (const unsigned expected : {0x0Fu, 0x00u, 0x01u}) {
        EXPECT_EQ(send_request(device, quarkle_write_register, std::array<std::uint8_t, 6>{}, {}),
                  quarkle_ok);
        EXPECT_EQ(read_header(script.request)->sequence, expected);
        EXPECT_EQ(read_header(script.request)->code, unsigned(quarkle_write_register));
        EXPECT_EQ(read_header(script.request)->length, 6u);
    }
    const std::vector<std::uint8_t> long_payload(61);
    EXPECT_EQ(send_request(device, quarkle_write_register, long_payload, {}), quarkle_too_long);
    EXPECT_EQ(script.sent, 3);
}

TEST(SendRequest, AFailedSendIsAUsbError) {
    quarkle_device device(std::make_unique<scripted_link>(2, scripted_link::spoil{}, 0));
    std::uint16_t value = 7;
    EXPECT_EQ(read_register(device, {0, 2, 0, 0}, value), quarkle_usb_error);
    EXPECT_EQ(value, 7);
}

} // namespace
