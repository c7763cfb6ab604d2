#include "quarkle_simulator.h"

#include "quarkle_family.h"
#include "quarkle_requests.h"

#include <algorithm>

namespace {

enum sim_status : std::uint8_t {
    sim_bad_packet = 1,
    sim_bad_length = 2,
    sim_no_register = 3,
    sim_bad_setting = 4,
    sim_bad_command = 5,
};

register_id id_at(std::span<const std::uint8_t> payload) {
    return {payload[0], payload[1], payload[2], payload[3]};
}

std::pair<register_id, std::uint16_t> unpack_custom_entry(std::span<const std::uint8_t> bytes) {
    const std::uint32_t word = std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8 |
                               std::uint32_t(bytes[2]) << 16 | std::uint32_t(bytes[3]) << 24;
    const register_id id{std::uint8_t(word & 0x01), std::uint8_t(word >> 1 & 0x1F),
                         std::uint8_t(word >> 6 & 0x07), std::uint8_t(word >> 9 & 0x7F)};
    return {id, std::uint16_t(word >> 16)};
}

} // namespace

quarkle_simulator::quarkle_simulator(const serial_number& serial)
    : cipher_(quarkle_channel_key), serial_(serial) {
    for (const auto& [id, limits] : register_map())
        registers_[id] = limits.default_value;
    registers_[register_id{0, 4, 0, 0}] = 0x1140;
}

std::uint16_t quarkle_simulator::value(const register_id& id) const {
    const auto found = registers_.find(id);
    return found == registers_.end() ? 0 : found->second;
}

void quarkle_simulator::set_value(const register_id& id, std::uint16_t value) {
    registers_[id] = value;
}

quarkle_packet quarkle_simulator::answer(quarkle_packet request) {
    cipher_.decrypt(request);
    const std::optional<packet_header> header = read_header(request);
    quarkle_packet out =
        header ? reply(*header, payload_of(request).first(header->length))
               : make_packet(sim_bad_packet, request[1] >> 6 | (request[2] & 0x03) << 2, {});
    cipher_.encrypt(out);
    return out;
}

quarkle_packet quarkle_simulator::reply(const packet_header& request,
                                        std::span<const std::uint8_t> payload) {
    const auto status = [&request](std::uint8_t code) {
        return make_packet(code, request.sequence, {});
    };
    if (forced_status_) {
        const std::uint8_t code = *forced_status_;
        forced_status_.reset();
        return status(code);
    }
    switch (request.code) {
    case quarkle_identify: {
        std::array<std::uint8_t, 16> identity{};
        std::copy(serial_.begin(), serial_.end(), identity.begin());
        identity[12] = hardware_version & 0xFF;
        identity[13] = hardware_version >> 8;
        identity[14] = firmware_version & 0xFF;
        identity[15] = firmware_version >> 8;
        return make_packet(0, request.sequence, identity);
    }
    case quarkle_read_register: {
        if (payload.size() != 4) return status(sim_bad_length);
        const auto found = registers_.find(id_at(payload));
        if (found == registers_.end()) return status(sim_no_register);
        const std::array<std::uint8_t, 2> value{std::uint8_t(found->second),
                                                std::uint8_t(found->second >> 8)};
        return make_packet(0, request.sequence, value);
    }
    case quarkle_write_register: {
        if (payload.size() != 6) return status(sim_bad_length);
        const auto found = registers_.find(id_at(payload));
        if (found == registers_.end()) return status(sim_no_register);
        found->second = std::uint16_t(payload[4] | payload[5] << 8);
        return status(0);
    }
    case quarkle_store_custom:
        if (payload.size() != quarkle_max_payload) return status(sim_bad_length);
        return status(store_chunk(payload));
    default: return status(sim_bad_command);
    }
}

// Byte 0 the whole count, byte 1 the XOR of every packed byte, byte 2 the
// index of the chunk's first entry, byte 3 its count, then the entries.
std::uint8_t quarkle_simulator::store_chunk(std::span<const std::uint8_t> payload) {
    quarkle_packet chunk{};
    std::copy(payload.begin(), payload.end(), chunk.begin() + quarkle_payload_offset);
    chunks_.push_back(chunk);
    const unsigned total = payload[0], first = payload[2], count = payload[3];
    if (first == 0) pending_.clear();
    if (count == 0 || count > quarkle_chunk_entries || first + count > total ||
        first * 4 != pending_.size())
        return sim_bad_setting;
    pending_.insert(pending_.end(), payload.begin() + 4, payload.begin() + 4 + count * 4);
    if (first + count < total) return 0;

    std::uint8_t check = 0;
    for (const std::uint8_t b : pending_)
        check ^= b;
    if (check != payload[1]) return sim_bad_setting;
    custom_.clear();
    for (std::size_t at = 0; at < pending_.size(); at += 4)
        custom_.push_back(unpack_custom_entry(std::span(pending_).subspan(at, 4)));
    pending_.clear();
    return 0;
}

namespace {

class simulated_link final : public quarkle_link {
  public:
    explicit simulated_link(std::shared_ptr<simulated_bus::slot> slot) : slot_(std::move(slot)) {}

    bool send(const quarkle_packet& packet) override {
        const std::lock_guard hold(slot_->lock);
        if (!slot_->plugged) return false;
        slot_->reply = slot_->firmware.answer(packet);
        return true;
    }
    bool receive(quarkle_packet& packet) override {
        const std::lock_guard hold(slot_->lock);
        if (!slot_->plugged || !slot_->reply) return false;
        packet = *slot_->reply;
        slot_->reply.reset();
        return true;
    }
    std::string manufacturer() const override { return "Quarkle"; }
    std::string product() const override { return "Quarkle Switch Board"; }

  private:
    std::shared_ptr<simulated_bus::slot> slot_;
};

} // namespace

quarkle_simulator& simulated_bus::plug(std::uint8_t usb_address,
                                       const quarkle_simulator::serial_number& serial) {
    const std::lock_guard hold(lock_);
    auto& slot = boards_[usb_address];
    slot = std::make_shared<struct slot>(serial);
    return slot->firmware;
}

void simulated_bus::unplug(std::uint8_t usb_address) {
    const std::lock_guard hold(lock_);
    const auto found = boards_.find(usb_address);
    if (found == boards_.end()) return;
    {
        const std::lock_guard hold_slot(found->second->lock);
        found->second->plugged = false;
    }
    boards_.erase(found);
}

std::vector<std::uint8_t> simulated_bus::attached() {
    const std::lock_guard hold(lock_);
    std::vector<std::uint8_t> addresses;
    for (const auto& [address, slot] : boards_)
        addresses.push_back(address);
    return addresses;
}

std::unique_ptr<quarkle_link> simulated_bus::open(std::uint8_t usb_address) {
    const std::lock_guard hold(lock_);
    const auto found = boards_.find(usb_address);
    if (found == boards_.end()) return nullptr;
    return std::make_unique<simulated_link>(found->second);
}
