#include "ssh2_key_file.h"

#include "platform/base64.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::string_view openssh_begin = "-----BEGIN OPENSSH PRIVATE KEY-----";
constexpr std::string_view openssh_end = "-----END OPENSSH PRIVATE KEY-----";
constexpr std::string_view openssh_magic{"openssh-key-v1\0", 15};
// A private key file is small; anything larger is not one.
constexpr std::streamsize largest_key = 64 * 1024;

std::optional<std::string> read_small_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text(static_cast<std::size_t>(largest_key), '\0');
    in.read(text.data(), largest_key);
    text.resize(static_cast<std::size_t>(in.gcount()));
    return text;
}

// The cipher named in an OpenSSH key: "none" for a key without passphrase.
std::optional<std::string> openssh_cipher(std::string_view text) {
    const std::size_t begin = text.find(openssh_begin);
    const std::size_t end = text.find(openssh_end);
    if (begin == std::string_view::npos || end == std::string_view::npos || end < begin)
        return std::nullopt;
    std::string body;
    for (const char ch :
         text.substr(begin + openssh_begin.size(), end - begin - openssh_begin.size()))
        if (ch != '\n' && ch != '\r' && ch != ' ' && ch != '\t') body += ch;
    const std::optional<std::string> blob = platform::base64_decode(body);
    if (!blob || blob->size() < openssh_magic.size() + 4 || !blob->starts_with(openssh_magic))
        return std::nullopt;
    const auto* size_bytes =
        reinterpret_cast<const unsigned char*>(blob->data() + openssh_magic.size());
    const std::size_t size = (std::size_t{size_bytes[0]} << 24) | (size_bytes[1] << 16) |
                             (size_bytes[2] << 8) | size_bytes[3];
    const std::size_t start = openssh_magic.size() + 4;
    if (size > blob->size() - start) return std::nullopt;
    return blob->substr(start, size);
}

key_file_state state_of(std::string_view text) {
    if (const std::optional<std::string> cipher = openssh_cipher(text))
        return *cipher == "none" ? key_file_state::plain : key_file_state::encrypted;
    if (text.find("-----BEGIN ENCRYPTED PRIVATE KEY-----") != std::string_view::npos ||
        text.find("Proc-Type: 4,ENCRYPTED") != std::string_view::npos)
        return key_file_state::encrypted;
    if (text.find("PRIVATE KEY-----") != std::string_view::npos) return key_file_state::plain;
    return key_file_state::not_a_key;
}

} // namespace

key_file_check inspect_key_file(const std::string& path) {
    struct stat info;
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return {};
    const unsigned mode = info.st_mode & 07777;
    // OpenSSH's rule: a key of the user's own that group or others may
    // touch is not used; a key owned by someone else is judged by reading it.
    if (info.st_uid == ::getuid() && (mode & 077) != 0) return {key_file_state::unprotected, mode};
    const std::optional<std::string> text = read_small_file(path);
    if (!text) return {key_file_state::missing, mode};
    return {state_of(*text), mode};
}

std::string expand_home(const std::string& path) {
    if (path != "~" && !path.starts_with("~/")) return path;
    const char* home = std::getenv("HOME");
    return std::string(home ? home : "") + path.substr(1);
}
