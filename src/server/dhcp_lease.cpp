#include "dhcp_lease.h"

void dhcp_lease_table::reset(const std::vector<dhcp_pool>& pools) {
    std::lock_guard guard(lock_);
    leases_.clear();
    for (const dhcp_pool& pool : pools)
        if (!pool.dynamic)
            leases_[pool.static_ip] =
                dhcp_lease{.pool = &pool, .ip = pool.static_ip, .mac = pool.mac};
}

std::optional<dhcp_lease> dhcp_lease_table::offer(const std::vector<dhcp_pool>& pools,
                                                  const dhcp::mac_address& mac,
                                                  std::uint32_t requested, std::int64_t now) {
    std::lock_guard guard(lock_);
    if (const auto existing = find_locked(mac); existing != leases_.end()) return existing->second;
    auto make = [&](const dhcp_pool& pool, std::uint32_t ip) {
        const dhcp_lease lease{
            .pool = &pool, .ip = ip, .mac = mac, .offer_expiry = now + offer_seconds};
        leases_[ip] = lease;
        return lease;
    };
    if (requested && !leases_.contains(requested))
        for (const dhcp_pool& pool : pools)
            if (pool.holds(requested)) return make(pool, requested);
    for (const dhcp_pool& pool : pools) {
        if (!pool.dynamic) continue;
        for (std::uint64_t ip = pool.start_ip;
             ip < std::uint64_t{pool.start_ip} + pool.ip_num && ip <= UINT32_MAX; ++ip)
            if (!leases_.contains(static_cast<std::uint32_t>(ip)))
                return make(pool, static_cast<std::uint32_t>(ip));
    }
    return std::nullopt;
}

std::optional<dhcp_lease> dhcp_lease_table::find(const dhcp::mac_address& mac) const {
    std::lock_guard guard(lock_);
    for (const auto& [ip, lease] : leases_)
        if (lease.mac == mac) return lease;
    return std::nullopt;
}

std::optional<dhcp_lease> dhcp_lease_table::confirm(std::uint32_t ip, std::int64_t now) {
    std::lock_guard guard(lock_);
    const auto found = leases_.find(ip);
    if (found == leases_.end()) return std::nullopt;
    dhcp_lease& lease = found->second;
    lease.offer_expiry = 0;
    if (lease.allocated == 0)
        lease.allocated = now;
    else
        lease.renewed = now;
    return lease;
}

bool dhcp_lease_table::release(const dhcp::mac_address& mac, std::uint32_t ip) {
    std::lock_guard guard(lock_);
    const auto found = find_locked(mac);
    if (found == leases_.end() || found->second.ip != ip || !found->second.pool->dynamic)
        return false;
    leases_.erase(found);
    return true;
}

void dhcp_lease_table::expire(std::int64_t now) {
    std::lock_guard guard(lock_);
    std::erase_if(leases_, [now](const auto& entry) {
        const dhcp_lease& lease = entry.second;
        if (!lease.pool->dynamic) return false;
        if (lease.offer_expiry) return now > lease.offer_expiry;
        const std::int64_t from = lease.renewed ? lease.renewed : lease.allocated;
        return now > from + std::int64_t{lease.pool->lease_time};
    });
}

std::vector<dhcp_lease_view> dhcp_lease_table::snapshot() const {
    std::lock_guard guard(lock_);
    std::vector<dhcp_lease_view> views;
    views.reserve(leases_.size());
    for (const auto& [ip, lease] : leases_)
        views.push_back({lease.ip, lease.mac, lease.allocated, lease.renewed});
    return views;
}

dhcp_lease_table::removal dhcp_lease_table::remove(const dhcp::mac_address& mac) {
    std::lock_guard guard(lock_);
    const auto found = find_locked(mac);
    if (found == leases_.end()) return removal::not_found;
    if (!found->second.pool->dynamic) return removal::static_lease;
    leases_.erase(found);
    return removal::removed;
}

std::map<std::uint32_t, dhcp_lease>::iterator
dhcp_lease_table::find_locked(const dhcp::mac_address& mac) {
    for (auto entry = leases_.begin(); entry != leases_.end(); ++entry)
        if (entry->second.mac == mac) return entry;
    return leases_.end();
}
