#pragma once
// The DHCP server: answers DISCOVER with OFFER and REQUEST with ACK from
// dynamic pools and static bindings, honours RELEASE and expires leases.
// One socket per served device, whatever the addresses on it; the leases
// are shared with the settings page through their table's lock.

#include "dhcp_device.h"
#include "dhcp_lease.h"
#include "dhcp_packet.h"
#include "dhcpd_param.h"
#include "net_socket.h"
#include "server.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class dhcpd final : public server {
  public:
    static constexpr std::uint16_t server_port = 67;
    static constexpr std::uint16_t client_port = 68;

    dhcpd();
    ~dhcpd() override;

    // Takes the settings, then binds port 67 on the device of the configured
    // interface (every device for 0.0.0.0) and begins serving; false when a
    // device cannot be bound.
    bool start(const dhcpd_param& settings);
    // Stops the worker, then closes the sockets.
    bool stop() override;

    // Takes the settings' level and pools and starts over with only the
    // static leases. start() does this first; the server must not run.
    void configure(const dhcpd_param& settings);
    // The answer to one datagram received on a device with the addresses
    // `own`, at `now` (seconds since 1970); nullopt when nothing is to be
    // sent.
    std::optional<dhcp::message> answer(std::span<const std::uint8_t> packet,
                                        std::span<const dhcp::own_address> own, std::int64_t now);
    // Drops the leases whose time has run out at `now`.
    void expire(std::int64_t now) { leases_.expire(now); }

    // For the settings page.
    std::vector<dhcp_lease_view> lease_snapshot() const { return leases_.snapshot(); }
    dhcp_lease_table::removal remove_lease(const dhcp::mac_address& mac) {
        return leases_.remove(mac);
    }

  private:
    void run() override;
    bool open_sockets(std::uint32_t interface);
    void receive_from(std::size_t device, std::int64_t now);
    std::optional<dhcp::message> on_discover(std::span<const std::uint8_t> packet,
                                             std::span<const dhcp::own_address> own,
                                             std::int64_t now);
    std::optional<dhcp::message> on_request(std::span<const std::uint8_t> packet,
                                            std::span<const dhcp::own_address> own,
                                            std::int64_t now);
    void on_release(std::span<const std::uint8_t> packet);

    std::vector<dhcp_pool> pools_;
    dhcp_lease_table leases_;
    std::vector<dhcp::device> devices_;
    std::vector<std::unique_ptr<net_socket>> sockets_; // one for each of devices_
};
