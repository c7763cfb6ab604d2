#pragma once
// The DHCP server's leases: every address in use or on offer, keyed by
// address, behind the one lock the settings page shares with the worker.
// Times are seconds since 1970 and always passed in, so the rules can be
// driven by any clock.

#include "dhcp_pool.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

struct dhcp_lease {
    const dhcp_pool* pool = nullptr;
    std::uint32_t ip = 0; // host order
    dhcp::mac_address mac{};
    std::int64_t allocated = 0;    // first ACK; 0 = not yet
    std::int64_t renewed = 0;      // last renewal ACK; 0 = none
    std::int64_t offer_expiry = 0; // while not 0, only offered until then
};

// What the settings page shows of a lease.
struct dhcp_lease_view {
    std::uint32_t ip = 0;
    dhcp::mac_address mac{};
    std::int64_t allocated = 0;
    std::int64_t renewed = 0;
};

class dhcp_lease_table {
  public:
    // An offered address is held this long for the client's REQUEST.
    static constexpr std::int64_t offer_seconds = 5;

    enum class removal { removed, not_found, static_lease };

    // Drops every lease and puts a permanent one for each static pool.
    // `pools` must outlive the leases.
    void reset(const std::vector<dhcp_pool>& pools);

    // The lease to offer `mac`: its existing one, else the requested
    // address when a dynamic pool holds it and it is free, else the first
    // free address of the dynamic pools in order. nullopt when none is free.
    std::optional<dhcp_lease> offer(const std::vector<dhcp_pool>& pools,
                                    const dhcp::mac_address& mac, std::uint32_t requested,
                                    std::int64_t now);
    // The lease of `mac`, if any.
    std::optional<dhcp_lease> find(const dhcp::mac_address& mac) const;
    // Confirms the lease at `ip`: the first time it is allocated, later
    // renewed. The lease as it is now.
    std::optional<dhcp_lease> confirm(std::uint32_t ip, std::int64_t now);
    // Removes the dynamic lease of `mac` when it holds `ip`; whether it did.
    bool release(const dhcp::mac_address& mac, std::uint32_t ip);
    // Removes dynamic leases whose offer or lease time has run out.
    void expire(std::int64_t now);

    // For the settings page.
    std::vector<dhcp_lease_view> snapshot() const;
    removal remove(const dhcp::mac_address& mac);

  private:
    std::map<std::uint32_t, dhcp_lease>::iterator find_locked(const dhcp::mac_address& mac);

    mutable std::mutex lock_;
    std::map<std::uint32_t, dhcp_lease> leases_;
};
