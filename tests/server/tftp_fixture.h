#pragma once
// A TFTP server of the test's own on 127.0.0.1 and a port the system picks,
// serving a fresh download folder and receiving into a fresh upload folder,
// with its log lines captured; and a scripted client that speaks raw packets.

#include "log_capture.h"
#include "server/tftpd.h"
#include "support/temp_folder.h"

#include <arpa/inet.h>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace tftp_test {

using bytes = std::vector<std::uint8_t>;

using server_test::log_capture;

inline bytes pattern(std::size_t size) {
    bytes data(size);
    for (std::size_t i = 0; i < size; ++i)
        data[i] = static_cast<std::uint8_t>(i * 7 + i / 251);
    return data;
}

inline void write_file(const std::filesystem::path& path, const bytes& data) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(data.data()),
               static_cast<std::streamsize>(data.size()));
}

inline std::optional<bytes> read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    const std::string s = text.str();
    return bytes(s.begin(), s.end());
}

// Raw TFTP packets.
inline bytes request(std::uint16_t opcode, const std::string& name,
                     const std::string& mode = "octet") {
    bytes packet{0, static_cast<std::uint8_t>(opcode)};
    packet.insert(packet.end(), name.begin(), name.end());
    packet.push_back(0);
    packet.insert(packet.end(), mode.begin(), mode.end());
    packet.push_back(0);
    return packet;
}
// A request with options appended: name, value, name, value...
inline bytes request_with(std::uint16_t opcode, const std::string& name,
                          const std::vector<std::string>& options) {
    bytes packet = request(opcode, name);
    for (const std::string& text : options) {
        packet.insert(packet.end(), text.begin(), text.end());
        packet.push_back(0);
    }
    return packet;
}
// An OACK granting name, value, name, value...
inline bytes oack(const std::vector<std::string>& options) {
    bytes packet{0, 6};
    for (const std::string& text : options) {
        packet.insert(packet.end(), text.begin(), text.end());
        packet.push_back(0);
    }
    return packet;
}
inline bytes ack(std::uint16_t block) {
    return {0, 4, static_cast<std::uint8_t>(block >> 8), static_cast<std::uint8_t>(block)};
}
inline bytes data(std::uint16_t block, const bytes& payload = {}) {
    bytes packet{0, 3, static_cast<std::uint8_t>(block >> 8), static_cast<std::uint8_t>(block)};
    packet.insert(packet.end(), payload.begin(), payload.end());
    return packet;
}
inline bytes error(std::uint16_t code) {
    return {0, 5, static_cast<std::uint8_t>(code >> 8), static_cast<std::uint8_t>(code), 0};
}

// A UDP socket on 127.0.0.1 that sends to a port and reads what comes back.
class scripted_client {
  public:
    scripted_client() {
        sockaddr_in any{};
        any.sin_family = AF_INET;
        any.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socket_.bind_to(net_socket::datagram, any);
    }
    void send_to(std::uint16_t port, const bytes& packet) {
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        to.sin_port = htons(port);
        socket_.send(packet.data(), packet.size(), &to);
    }
    // The next packet within `limit`; its sender's port goes to `from_port`.
    std::optional<bytes> receive(std::chrono::milliseconds limit = std::chrono::milliseconds(2000),
                                 std::uint16_t* from_port = nullptr) {
        std::uint8_t buffer[1500];
        sockaddr_in from{};
        const int count =
            socket_.receive(buffer, sizeof buffer, static_cast<int>(limit.count()), &from);
        if (count <= 0) return std::nullopt;
        if (from_port) *from_port = ntohs(from.sin_port);
        return bytes(buffer, buffer + count);
    }

  private:
    net_socket socket_;
};

// A started server; the settings can be changed before start().
class server_fixture : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(temp_.made());
        root_ = temp_.string();
        std::filesystem::create_directory(downloads());
        std::filesystem::create_directory(uploads());
        settings_.interface = INADDR_LOOPBACK;
        settings_.port = 0;
        settings_.write_enable = true;
        settings_.download_folders.choose(downloads().string());
        settings_.upload_folders.choose(uploads().string());
    }
    void TearDown() override { server_.stop(); }

    void start() { ASSERT_TRUE(server_.start(settings_)); }
    std::uint16_t port() const { return server_.port(); }
    std::filesystem::path downloads() const { return root_ / "download"; }
    std::filesystem::path uploads() const { return root_ / "upload"; }

    log_capture log_{"tftpd"};
    test_support::temp_folder temp_{"vantrel-tftp"};
    std::filesystem::path root_;
    tftpd_param settings_;
    tftpd server_;
};

} // namespace tftp_test
