#include "isp_protocol.h"

#include "isp_port.h"

#include <array>
#include <chrono>
#include <thread>
#include <vector>

namespace {

constexpr unsigned unprotect_ms = 10000; // the chip erases its flash first

unsigned send(isp_port& port, std::span<const std::uint8_t> bytes) {
    return port.write(bytes) == static_cast<int>(bytes.size()) ? isp_ok : isp_write_error;
}

unsigned reply(isp_port& port, unsigned limit_ms = isp_reply_ms) {
    std::uint8_t byte = 0;
    if (const unsigned code = isp_read(port, {&byte, 1}, limit_ms)) return code;
    return byte == isp_nack_byte ? isp_nack : isp_ok;
}

unsigned exchange(isp_port& port, std::span<const std::uint8_t> bytes) {
    if (const unsigned code = send(port, bytes)) return code;
    return reply(port);
}

// A command goes as its code and the code's complement.
unsigned command(isp_port& port, std::uint8_t code) {
    const std::array<std::uint8_t, 2> bytes{code, static_cast<std::uint8_t>(code ^ 0xFF)};
    return exchange(port, bytes);
}

// A command the bootloader refuses under read-out protection.
unsigned guarded_command(isp_port& port, std::uint8_t code, bool& read_protected) {
    const unsigned result = command(port, code);
    read_protected = result == isp_nack;
    return result;
}

unsigned send_address(isp_port& port, std::uint32_t address) {
    std::array<std::uint8_t, 5> bytes{
        static_cast<std::uint8_t>(address >> 24), static_cast<std::uint8_t>(address >> 16),
        static_cast<std::uint8_t>(address >> 8), static_cast<std::uint8_t>(address), 0};
    bytes[4] = isp_checksum(std::span(bytes).first(4));
    return exchange(port, bytes);
}

bool valid_block(std::size_t size, const void* data) {
    return data != nullptr && size >= 1 && size <= isp_max_block;
}

} // namespace

unsigned isp_read(isp_port& port, std::span<std::uint8_t> buffer, unsigned limit_ms) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limit_ms);
    std::size_t got = 0;
    while (got < buffer.size()) {
        const int n = port.read(buffer.subspan(got));
        if (n < 0) return isp_read_error;
        got += static_cast<std::size_t>(n);
        if (n > 0) continue;
        if (port.stopped() || std::chrono::steady_clock::now() >= deadline) return isp_timeout;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return isp_ok;
}

std::uint8_t isp_checksum(std::span<const std::uint8_t> bytes) {
    std::uint8_t sum = 0;
    for (const std::uint8_t b : bytes)
        sum ^= b;
    return sum;
}

unsigned isp_sync(isp_port& port) {
    const std::uint8_t sync = 0x7F;
    return exchange(port, {&sync, 1});
}

unsigned isp_write_memory(isp_port& port, std::uint32_t address,
                          std::span<const std::uint8_t> data) {
    if (!valid_block(data.size(), data.data())) return isp_bad_arguments;
    if (const unsigned code = command(port, 0x31)) return code;
    if (const unsigned code = send_address(port, address)) return code;
    const std::size_t n = (data.size() + 3) / 4 * 4;
    std::vector<std::uint8_t> block;
    block.reserve(n + 2);
    block.push_back(static_cast<std::uint8_t>(n - 1));
    block.insert(block.end(), data.begin(), data.end());
    block.resize(n + 1, 0xFF);
    block.push_back(isp_checksum(block));
    return exchange(port, block);
}

unsigned isp_read_memory(isp_port& port, std::uint32_t address, std::span<std::uint8_t> buffer,
                         bool& read_protected) {
    read_protected = false;
    if (!valid_block(buffer.size(), buffer.data())) return isp_bad_arguments;
    if (const unsigned code = guarded_command(port, 0x11, read_protected)) return code;
    if (const unsigned code = send_address(port, address)) return code;
    const auto count = static_cast<std::uint8_t>(buffer.size() - 1);
    const std::array<std::uint8_t, 2> bytes{count, static_cast<std::uint8_t>(count ^ 0xFF)};
    if (const unsigned code = exchange(port, bytes)) return code;
    return isp_read(port, buffer, isp_reply_ms);
}

unsigned isp_erase(isp_port& port, bool& read_protected, unsigned first_page, unsigned count) {
    read_protected = false;
    const bool global = count == isp_all_pages;
    if (!global && (count > isp_max_pages || first_page + count > isp_page_limit))
        return isp_bad_arguments;
    if (const unsigned code = guarded_command(port, 0x43, read_protected)) return code;
    if (global) {
        const std::array<std::uint8_t, 2> bytes{0xFF, 0x00};
        return exchange(port, bytes);
    }
    std::vector<std::uint8_t> list{static_cast<std::uint8_t>(count - 1)};
    for (unsigned page = first_page; page < first_page + count; ++page)
        list.push_back(static_cast<std::uint8_t>(page));
    list.push_back(isp_checksum(list));
    return exchange(port, list);
}

unsigned isp_readout_unprotect(isp_port& port) {
    if (const unsigned code = command(port, 0x92)) return code;
    return reply(port, unprotect_ms);
}
