#include "base64.h"

#include <climits>
#include <openssl/evp.h>

namespace platform {
namespace {

const auto* bytes_of(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view space = " \t\r\n";
    const auto first = text.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

// OpenSSL's decoder takes "=" anywhere and counts the padding as output
// bytes, so the shape is checked here and the padding taken off after.
std::optional<std::size_t> padding_of(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    const auto end = text.find_last_not_of('=');
    const std::size_t padding = end == std::string_view::npos ? text.size() : text.size() - 1 - end;
    if (padding > 2 || text.find('=') < text.size() - padding) return std::nullopt;
    return padding;
}

} // namespace

std::string base64_encode(std::string_view bytes) {
    if (bytes.size() > INT_MAX / 4 * 3) return {};
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes_of(bytes),
                                  static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(n));
    return text;
}

std::optional<std::string> base64_decode(std::string_view text) {
    text = trimmed(text);
    const auto padding = padding_of(text);
    if (!padding || text.size() > INT_MAX) return std::nullopt;
    std::string bytes(text.size() / 4 * 3, '\0');
    const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()), bytes_of(text),
                                  static_cast<int>(text.size()));
    if (n < 0) return std::nullopt;
    bytes.resize(static_cast<std::size_t>(n) - *padding);
    return bytes;
}

} // namespace platform
