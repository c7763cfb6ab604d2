// What reaches the Quarkle configurator from outside: a board's reply to a
// request (any 64 bytes after decryption, with a matching sequence number
// and check byte or not) and an imported register file. Nothing may crash
// or read past a buffer, and whatever is accepted must fit its fields.

#include "fuzz_input.h"
#include "quarkle/quarkle_device.h"
#include "quarkle/quarkle_family.h"
#include "quarkle/quarkle_requests.h"
#include "quarkle/quarkle_xml.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// Replies with the fuzzer's packet, optionally made to pass the header
// checks so that the status and length paths are reached.
class fuzz_link final : public quarkle_link {
  public:
    fuzz_link(std::string_view bytes, bool mend) : mend_(mend) {
        std::copy_n(bytes.begin(), std::min(bytes.size(), reply_.size()), reply_.begin());
    }
    bool send(const quarkle_packet& packet) override {
        quarkle_packet plain = packet;
        cipher_.decrypt(plain);
        if (mend_) {
            reply_[0] = quarkle_marker;
            reply_[1] = std::uint8_t((reply_[1] & 0x3F) | (plain[1] & 0xC0));
            reply_[2] = std::uint8_t((reply_[2] & 0xFC) | (plain[2] & 0x03));
            reply_[3] = check_byte(reply_);
        }
        cipher_.encrypt(reply_);
        return true;
    }
    bool receive(quarkle_packet& packet) override {
        packet = reply_;
        return true;
    }
    std::string manufacturer() const override { return {}; }
    std::string product() const override { return {}; }

  private:
    quarkle_packet reply_{};
    bool mend_;
    quarkle_cipher cipher_{quarkle_channel_key};
};

void reply(fuzz_input& in) {
    const bool mend = in.choose(2) == 1;
    const std::size_t expected = in.choose(quarkle_max_payload + 2);
    quarkle_device device(std::make_unique<fuzz_link>(in.take(quarkle_packet_size), mend));
    std::vector<std::uint8_t> answer(expected);
    const int result = send_request(device, quarkle_read_register, {}, answer);
    if (result > 0 || result < -63) std::abort();
    if (identify(device) == quarkle_ok && device.serial_text.size() != 24) std::abort();
}

void register_file(fuzz_input& in) {
    const std::string_view text = in.take(1 << 20);
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size())) return;
    const std::optional<changed_list> changes = read_changed_list(document);
    if (!changes) return;
    for (const auto& [id, value] : *changes)
        if (id.mmd > 1 || id.phy > 31 || id.page > 7 || id.reg > 127) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz_input in(data, size);
    if (in.choose(2) == 0)
        reply(in);
    else
        register_file(in);
    return 0;
}
