// Datagrams of any content sent to a running TFTP server on the loopback
// address: the first goes to the listening port, the others to whichever
// port answered it, so requests (with any options) and the transfers they
// start both get them.

#include "fuzz_input.h"
#include "server/tftp_options.h"
#include "server/tftpd.h"

#include <arpa/inet.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

struct running_server {
    running_server() {
        char name[] = "/tmp/vantrel-tftp-fuzz-XXXXXX";
        if (!mkdtemp(name)) std::abort();
        root = name;
        std::filesystem::create_directory(root / "down");
        std::filesystem::create_directory(root / "up");
        std::ofstream(root / "down" / "a") << std::string(1500, 'a');
        std::ofstream(root / "down" / "b") << "";
        tftpd_param settings;
        settings.interface = INADDR_LOOPBACK;
        settings.port = 0;
        settings.write_enable = true;
        settings.timeout = 1;
        settings.max_retry = 1;
        settings.download_folders.choose((root / "down").string());
        settings.upload_folders.choose((root / "up").string());
        if (!server.start(settings)) std::abort();
        sockaddr_in any{};
        any.sin_family = AF_INET;
        any.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        client.bind_to(net_socket::datagram, any);
    }

    void send(std::uint16_t port, std::string_view packet) {
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        to.sin_port = htons(port);
        client.send(packet.data(), packet.size(), &to);
    }

    std::filesystem::path root;
    tftpd server;
    net_socket client;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static running_server the;
    // The options of a request, read on their own: what is granted stays
    // within the limits whatever was asked.
    const std::span<const std::uint8_t> whole(data, size);
    for (const bool is_read : {true, false}) {
        const tftp::transfer_options granted =
            tftp::negotiate(tftp::parse_options(whole, 2), is_read, size);
        if (granted.block_size < 8 || granted.block_size > 65464 || granted.window < 1 ||
            granted.window > 64 || granted.timeout_seconds < 0 || granted.timeout_seconds > 255)
            std::abort();
    }
    fuzz_input input(data, size);
    std::uint16_t port = the.server.port();
    for (int packet = 0; packet < 8 && !input.empty(); ++packet) {
        the.send(port, input.take(1 + input.choose(600)));
        std::uint8_t reply[1500];
        sockaddr_in from{};
        if (the.client.receive(reply, sizeof reply, 2, &from) > 0) port = ntohs(from.sin_port);
    }
    // Uploads may have left files: each input starts from an empty folder.
    for (const auto& entry : std::filesystem::directory_iterator(the.root / "up"))
        std::filesystem::remove_all(entry.path());
    return 0;
}
