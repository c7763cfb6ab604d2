#include "dhcpd.h"

#include "server_socket.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <ctime>
#include <string>
#include <sys/socket.h>

namespace {

constexpr char already_running_text[] = "dhcpd is already running!";
constexpr char started_text[] = "DHCP Server started";
constexpr char stopped_text[] = "DHCP Server stopped";
constexpr char bad_length_text[] = "Invalid packet length {}!";
constexpr char bad_hw_len_text[] = "Invalid hardware address length {}";
constexpr char bad_op_text[] = "Invalid operation code {}";
constexpr char not_for_me_text[] = "Received a DHCP packet meant for another server!";
constexpr char no_message_type_text[] = "The message type option is missing!";
constexpr char released_text[] = "Released IP {} from {}";
constexpr char bad_operation_text[] = "Invalid operation!";
constexpr char no_self_address_text[] = "Failed to get self address!";
constexpr char no_free_address_text[] = "There is no free address!";
constexpr char no_lease_text[] = "There is no lease for the request!";
constexpr char no_request_ip_text[] = "There is no requested IP!";
constexpr char cannot_allocate_text[] = "This IP can't be allocated to the client!";
constexpr char allocated_text[] = "IP {} is allocated to {}";
constexpr char renewed_text[] = "IP {} is renewed for {}";

// Between looks at the clock for leases to expire.
constexpr long long expiry_wait_us = 100000;

sockaddr_in ipv4_address(std::uint32_t address, std::uint16_t port) {
    sockaddr_in result{};
    result.sin_family = AF_INET;
    result.sin_addr.s_addr = htonl(address);
    result.sin_port = htons(port);
    return result;
}

// A socket on 0.0.0.0:67 that hears only `device`: bound to the
// interface's own address it would never see a broadcast DISCOVER.
// `local` keeps the interface's address, the server identifier.
bool bind_to_device(net_socket& socket, const std::string& device, std::uint32_t address,
                    start_failure& failure) {
    if (device.empty()) {
        failure = {start_failure::cause::no_such_interface, 0, format_ipv4(address)};
        return false;
    }
    const socket_spec spec{net_socket::datagram, INADDR_ANY, dhcpd::server_port, device};
    if (!open_server_socket(socket, spec, failure)) return false;
    socket.local = ipv4_address(address, dhcpd::server_port);
    socket.remote = ipv4_address(INADDR_BROADCAST, dhcpd::client_port);
    return true;
}

// The reply for `lease` to `request`, answered from the server's address
// on the lease's subnet. A pool with a boot file names where to fetch it:
// its own TFTP server, or this machine when it gives none.
dhcp::reply_fields reply_for(const dhcp_lease& lease, std::uint8_t type,
                             std::span<const dhcp::own_address> own,
                             std::span<const std::uint8_t> request) {
    const dhcp_pool& pool = *lease.pool;
    const std::uint32_t local = dhcp::address_for(own, lease.ip);
    return {.type = type,
            .your_ip = lease.ip,
            .server_id = local,
            .lease_time = pool.lease_time,
            .router = pool.router,
            .subnet = pool.subnet,
            .boot_file = pool.boot_file,
            .tftp_server = pool.tftp_server ? pool.tftp_server : local,
            .boot_file_option = dhcp::requested(request, dhcp::opt_boot_file)};
}

} // namespace

dhcpd::dhcpd() : server("dhcpd") {}

dhcpd::~dhcpd() {
    stop();
}

void dhcpd::configure(const dhcpd_param& settings) {
    set_log_level(settings.log_level);
    pools_ = settings.pools;
    leases_.reset(pools_);
}

bool dhcpd::start(const dhcpd_param& settings) {
    if (is_running()) {
        log(level_information, already_running_text);
        return true;
    }
    stop(); // what a worker that ended by itself has left
    configure(settings);
    clear_start_error();
    if (!open_sockets(settings.interface)) {
        sockets_.clear();
        return false;
    }
    if (!start_worker()) {
        sockets_.clear();
        return false;
    }
    return true;
}

bool dhcpd::open_sockets(std::uint32_t interface) {
    std::optional<std::vector<dhcp::device>> devices = dhcp::served_devices(interface);
    // A configured address that no interface has would leave nothing to serve.
    if (!devices || devices->empty())
        return fail_start({start_failure::cause::no_such_interface, 0, format_ipv4(interface)});
    devices_ = std::move(*devices);
    sockets_.clear();
    for (const dhcp::device& device : devices_) {
        auto socket = std::make_unique<net_socket>();
        start_failure failure;
        if (!bind_to_device(*socket, device.name, device.addresses.front().address, failure))
            return fail_start(std::move(failure));
        sockets_.push_back(std::move(socket));
    }
    return true;
}

bool dhcpd::stop() {
    server::stop();
    sockets_.clear();
    return true;
}

void dhcpd::run() {
    log(level_information, started_text);
    std::vector<net_socket*> list;
    for (const std::unique_ptr<net_socket>& socket : sockets_)
        list.push_back(socket.get());
    std::int64_t noted = std::time(nullptr);
    // With no interface to serve there is nothing to wait for.
    while (is_running() && !list.empty()) {
        const int ready = net_socket::wait(list, {}, expiry_wait_us);
        if (ready < 0 && errno != EINTR) break;
        const std::int64_t now = std::time(nullptr);
        for (std::size_t i = 0; ready > 0 && i < list.size(); ++i)
            if (list[i]->ready() & net_socket::readable) receive_from(i, now);
        // Also between packets, so that steady traffic cannot hold back
        // the offers and leases that have run out.
        if (now > noted) {
            leases_.expire(now);
            noted = now;
        }
    }
    sockets_.clear();
    log(level_information, stopped_text);
}

void dhcpd::receive_from(std::size_t device, std::int64_t now) {
    net_socket& socket = *sockets_[device];
    dhcp::message packet{};
    const int length = socket.receive(packet.data(), packet.size(), 0);
    if (length < 0) return;
    if (const auto reply = answer({packet.data(), static_cast<std::size_t>(length)},
                                  devices_[device].addresses, now))
        socket.send(reply->data(), reply->size());
}

std::optional<dhcp::message> dhcpd::answer(std::span<const std::uint8_t> packet,
                                           std::span<const dhcp::own_address> own,
                                           std::int64_t now) {
    if (packet.size() < dhcp::header_size) {
        log(level_error, bad_length_text, packet.size());
        return std::nullopt;
    }
    if (packet[dhcp::off_hlen] != 6) {
        log(level_error, bad_hw_len_text, packet[dhcp::off_hlen]);
        return std::nullopt;
    }
    if (packet[dhcp::off_op] != 1) {
        log(level_error, bad_op_text, packet[dhcp::off_op]);
        return std::nullopt;
    }
    const auto server_id = dhcp::find_u32(packet, dhcp::opt_server_id);
    if (server_id && std::ranges::find(own, *server_id, &dhcp::own_address::address) == own.end()) {
        log(level_information, not_for_me_text);
        return std::nullopt;
    }
    const auto type = dhcp::find_option(packet, dhcp::opt_message_type);
    if (!type || type->empty()) {
        log(level_error, no_message_type_text);
        return std::nullopt;
    }
    switch ((*type)[0]) {
    case dhcp::discover: return on_discover(packet, own, now);
    case dhcp::request: return on_request(packet, own, now);
    case dhcp::release:
        if (server_id) on_release(packet);
        return std::nullopt;
    default: log(level_error, bad_operation_text); return std::nullopt;
    }
}

std::optional<dhcp::message> dhcpd::on_discover(std::span<const std::uint8_t> packet,
                                                std::span<const dhcp::own_address> own,
                                                std::int64_t now) {
    if (own.empty()) {
        log(level_error, no_self_address_text);
        return std::nullopt;
    }
    const std::uint32_t requested = dhcp::find_u32(packet, dhcp::opt_requested_ip).value_or(0);
    const auto lease = leases_.offer(pools_, dhcp::client_mac(packet), requested, now);
    if (!lease) {
        log(level_information, no_free_address_text);
        return std::nullopt;
    }
    return dhcp::build_reply(packet, reply_for(*lease, dhcp::offer, own, packet));
}

std::optional<dhcp::message> dhcpd::on_request(std::span<const std::uint8_t> packet,
                                               std::span<const dhcp::own_address> own,
                                               std::int64_t now) {
    if (own.empty()) {
        log(level_error, no_self_address_text);
        return std::nullopt;
    }
    const dhcp::mac_address mac = dhcp::client_mac(packet);
    const auto lease = leases_.find(mac);
    if (!lease) {
        log(level_information, no_lease_text);
        return std::nullopt;
    }
    std::uint32_t wanted = dhcp::find_u32(packet, dhcp::opt_requested_ip).value_or(0);
    if (!wanted) wanted = dhcp::read32(packet, dhcp::off_ciaddr);
    if (!wanted) {
        log(level_information, no_request_ip_text);
        return std::nullopt;
    }
    if (wanted != lease->ip) {
        log(level_information, cannot_allocate_text);
        return std::nullopt;
    }
    const auto confirmed = leases_.confirm(lease->ip, now);
    if (!confirmed) return std::nullopt;
    const std::string ip = format_ipv4(confirmed->ip);
    const std::string client = dhcp::format_mac(mac);
    if (confirmed->renewed)
        log(level_information, renewed_text, ip, client);
    else
        log(level_information, allocated_text, ip, client);
    return dhcp::build_reply(packet, reply_for(*confirmed, dhcp::ack, own, packet));
}

void dhcpd::on_release(std::span<const std::uint8_t> packet) {
    const dhcp::mac_address mac = dhcp::client_mac(packet);
    const std::uint32_t ip = dhcp::read32(packet, dhcp::off_ciaddr);
    if (!leases_.release(mac, ip)) return;
    log(level_information, released_text, format_ipv4(ip), dhcp::format_mac(mac));
}
