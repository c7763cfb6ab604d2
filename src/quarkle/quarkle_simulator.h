#pragma once
// A Quarkle board's firmware side, for machines without boards: it answers
// the channel's encrypted requests from its own register file and keeps
// the custom setting it was last sent. The simulated bus attaches and
// detaches such boards as a hand plugs them in and out.

#include "quarkle_cipher.h"
#include "quarkle_link.h"
#include "register_map.h"

#include <array>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

class quarkle_simulator {
  public:
    using serial_number = std::array<std::uint8_t, 12>;

    // Starts with every register at its default, except one PHY4 control
    // register that a bench user changed.
    explicit quarkle_simulator(const serial_number& serial);

    // The firmware: one encrypted request in, one encrypted reply out.
    quarkle_packet answer(quarkle_packet request);

    std::uint16_t value(const register_id& id) const;
    void set_value(const register_id& id, std::uint16_t value);
    // The last custom setting received whole and with the right XOR byte.
    const changed_list& custom_setting() const { return custom_; }
    // The decrypted payloads of the custom-setting chunks, as they came.
    const std::vector<quarkle_packet>& custom_chunks() const { return chunks_; }
    // The next reply carries `status` instead of an answer.
    void fail_next(std::uint8_t status) { forced_status_ = status; }

    static constexpr std::uint16_t hardware_version = 0x0102;
    static constexpr std::uint16_t firmware_version = 0x0304;

  private:
    quarkle_packet reply(const packet_header& request, std::span<const std::uint8_t> payload);
    std::uint8_t store_chunk(std::span<const std::uint8_t> payload);

    quarkle_cipher cipher_;
    serial_number serial_;
    std::map<register_id, std::uint16_t> registers_;
    changed_list custom_;
    std::vector<std::uint8_t> pending_; // packed entries of the setting being received
    std::vector<quarkle_packet> chunks_;
    std::optional<std::uint8_t> forced_status_;
};

class simulated_bus final : public quarkle_bus {
  public:
    // Attaches a new board at `usb_address` (replacing one there).
    quarkle_simulator& plug(std::uint8_t usb_address,
                            const quarkle_simulator::serial_number& serial);
    // Detaches it: its open links fail from now on.
    void unplug(std::uint8_t usb_address);
    // Only while no request to it is under way.
    quarkle_simulator& board(std::uint8_t usb_address) { return boards_.at(usb_address)->firmware; }

    std::vector<std::uint8_t> attached() override;
    std::unique_ptr<quarkle_link> open(std::uint8_t usb_address) override;

    struct slot {
        explicit slot(const quarkle_simulator::serial_number& serial) : firmware(serial) {}
        std::mutex lock; // links may be used on a worker thread
        quarkle_simulator firmware;
        bool plugged = true;
        std::optional<quarkle_packet> reply;
    };

  private:
    std::mutex lock_;
    std::map<std::uint8_t, std::shared_ptr<slot>> boards_;
};
