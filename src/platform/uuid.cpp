#include "uuid.h"

#include <array>
#include <openssl/rand.h>

namespace platform {

std::string make_uuid() {
    std::array<unsigned char, 16> bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) return {};
    // Marked as a random (version 4) GUID of the usual variant, like the system's own.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
    // A GUID's text is its three leading fields and then its eight bytes, all in
    // hexadecimal; reading the fields big-endian makes that the bytes in order.
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string text;
    for (unsigned char b : bytes) {
        text += digits[b >> 4];
        text += digits[b & 0x0F];
    }
    return text;
}

} // namespace platform
