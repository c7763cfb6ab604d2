// What reaches the DHCP server from the network: any datagram of up to 552
// bytes, answered by a server with a dynamic pool and a static binding.
// Nothing may crash or read past the datagram; a reply is always a full
// message that offers or acknowledges an address the server may give.

#include "fuzz_input.h"
#include "server/dhcp_packet.h"
#include "server/dhcpd.h"

#include <cstdlib>
#include <vector>

namespace {

constexpr std::uint32_t self = 0xC6120001;
constexpr std::uint32_t first = 0xC6120064;
constexpr std::uint32_t fixed = 0xC61200C8;

dhcpd& configured_server() {
    static dhcpd server;
    static const bool done = [] {
        dhcpd_param settings;
        settings.log_level = level_disabled;
        dhcp_pool range;
        range.start_ip = first;
        range.ip_num = 4;
        // With a boot file the replies name the TFTP server, and option 67
        // follows when the client's request list asks for it.
        range.boot_file = std::string(300, 'b');
        dhcp_pool binding;
        binding.dynamic = false;
        binding.static_ip = fixed;
        binding.mac = {2, 0, 0, 0, 0, 1};
        settings.pools = {range, binding};
        server.configure(settings);
        return true;
    }();
    (void)done;
    return server;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz_input in(data, size);
    const std::int64_t now = 1700000000 + in.choose(16);
    const std::string_view bytes = in.take(dhcp::message_size);
    // A copy of exactly the datagram's size, so that reading past it is caught.
    const std::vector<std::uint8_t> packet(bytes.begin(), bytes.end());
    for (const std::uint8_t code : {dhcp::opt_message_type, dhcp::opt_server_id, dhcp::opt_overload,
                                    dhcp::opt_parameter_list})
        if (const auto value = dhcp::find_option(packet, code))
            if (value->data() < packet.data() ||
                value->data() + value->size() > packet.data() + packet.size())
                std::abort();
    dhcpd& server = configured_server();
    // A device with a second address on another subnet.
    static const std::vector<dhcp::own_address> own{{0x0A090001, 0xFFFFFF00}, {self, 0xFFFFFF00}};
    if (const auto reply = server.answer(packet, own, now)) {
        const std::uint32_t ip = dhcp::read32(*reply, dhcp::off_yiaddr);
        if (ip != fixed && (ip < first || ip >= first + 4)) std::abort();
    }
    server.expire(now);
    return 0;
}
