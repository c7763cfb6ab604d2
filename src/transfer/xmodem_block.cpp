#include "xmodem_block.h"

#include "transfer_crc.h"

#include <algorithm>

namespace xmodem {

std::string make_block(std::uint8_t number, std::span<const char> data, std::size_t size, bool crc,
                       char pad) {
    std::string block;
    block.reserve(size + 5);
    block.push_back(static_cast<char>(size == long_block ? STX : SOH));
    block.push_back(static_cast<char>(number));
    block.push_back(static_cast<char>(0xFF - number));
    block.append(data.data(), std::min(data.size(), size));
    block.resize(3 + size, pad);
    const auto payload = std::span(reinterpret_cast<const std::uint8_t*>(block.data()) + 3, size);
    if (crc) {
        const std::uint16_t sum = crc16(payload);
        block.push_back(static_cast<char>(sum >> 8));
        block.push_back(static_cast<char>(sum & 0xFF));
    } else {
        unsigned sum = 0;
        for (const std::uint8_t byte : payload)
            sum += byte;
        block.push_back(static_cast<char>(sum & 0xFF));
    }
    return block;
}

bool check_block(std::span<const std::uint8_t> data, std::span<const std::uint8_t> check,
                 bool crc) {
    if (crc) {
        const std::uint16_t sum = crc16(data);
        return check.size() == 2 && check[0] == (sum >> 8) && check[1] == (sum & 0xFF);
    }
    unsigned sum = 0;
    for (const std::uint8_t byte : data)
        sum += byte;
    return check.size() == 1 && check[0] == (sum & 0xFF);
}

} // namespace xmodem
