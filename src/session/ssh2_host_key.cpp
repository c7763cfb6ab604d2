#include "ssh2_host_key.h"

#include "platform/base64.h"
#include "platform/config_folder.h"
#include "ssh2_handles.h"

#include <cstdlib>
#include <iostream>
#include <openssl/evp.h>

namespace {

struct offered_key {
    std::string_view blob;
    int mask = 0; // the knownhost key type bits
    std::string type;
};

struct key_kind {
    int hostkey_type;
    int knownhost_mask;
    const char* name;
};

constexpr key_kind key_kinds[] = {
    {LIBSSH2_HOSTKEY_TYPE_RSA, LIBSSH2_KNOWNHOST_KEY_SSHRSA, "ssh-rsa"},
    {LIBSSH2_HOSTKEY_TYPE_DSS, LIBSSH2_KNOWNHOST_KEY_SSHDSS, "ssh-dss"},
    {LIBSSH2_HOSTKEY_TYPE_ECDSA_256, LIBSSH2_KNOWNHOST_KEY_ECDSA_256, "ecdsa-sha2-nistp256"},
    {LIBSSH2_HOSTKEY_TYPE_ECDSA_384, LIBSSH2_KNOWNHOST_KEY_ECDSA_384, "ecdsa-sha2-nistp384"},
    {LIBSSH2_HOSTKEY_TYPE_ECDSA_521, LIBSSH2_KNOWNHOST_KEY_ECDSA_521, "ecdsa-sha2-nistp521"},
    {LIBSSH2_HOSTKEY_TYPE_ED25519, LIBSSH2_KNOWNHOST_KEY_ED25519, "ssh-ed25519"},
};

bool describe(int type, offered_key& key) {
    for (const key_kind& kind : key_kinds) {
        if (kind.hostkey_type != type) continue;
        key.mask = kind.knownhost_mask;
        key.type = kind.name;
        return true;
    }
    return false;
}

bool offered(LIBSSH2_SESSION* session, offered_key& key) {
    std::size_t length = 0;
    int type = 0;
    const char* blob = libssh2_session_hostkey(session, &length, &type);
    if (!blob) return false;
    key.blob = {blob, length};
    return describe(type, key);
}

std::string own_file() {
    return platform::config_folder() + "/known_hosts";
}

std::string user_file() {
    const char* home = std::getenv("HOME");
    return home ? std::string(home) + "/.ssh/known_hosts" : std::string();
}

std::string known_hosts_name(const std::string& hostname, std::uint16_t port) {
    return port == 22 ? hostname : "[" + hostname + "]:" + std::to_string(port);
}

// A missing or unreadable file just adds nothing.
void read_file(LIBSSH2_KNOWNHOSTS* hosts, const std::string& path) {
    if (!path.empty())
        libssh2_knownhost_readfile(hosts, path.c_str(), LIBSSH2_KNOWNHOST_FILE_OPENSSH);
}

std::string stored_fingerprint(const libssh2_knownhost* entry) {
    if (!entry || !entry->key) return "?";
    const std::optional<std::string> blob = platform::base64_decode(entry->key);
    return blob ? sha256_fingerprint(*blob) : "?";
}

} // namespace

std::string sha256_fingerprint(std::string_view key_blob) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(key_blob.data(), key_blob.size(), digest, &size, EVP_sha256(), nullptr);
    std::string text = platform::base64_encode({reinterpret_cast<const char*>(digest), size});
    while (!text.empty() && text.back() == '=')
        text.pop_back();
    return "SHA256:" + text;
}

host_key_check check_host_key(LIBSSH2_SESSION* session, const std::string& hostname,
                              std::uint16_t port) {
    host_key_check check;
    offered_key key;
    const ssh2_knownhosts_handle hosts(libssh2_knownhost_init(session));
    if (!hosts || !offered(session, key)) return check;
    check.prompt.host = known_hosts_name(hostname, port);
    check.prompt.key_type = key.type;
    check.prompt.fingerprint = sha256_fingerprint(key.blob);
    read_file(hosts.get(), user_file());
    read_file(hosts.get(), own_file());
    libssh2_knownhost* entry = nullptr;
    const int typemask = LIBSSH2_KNOWNHOST_TYPE_PLAIN | LIBSSH2_KNOWNHOST_KEYENC_RAW | key.mask;
    switch (libssh2_knownhost_checkp(hosts.get(), hostname.c_str(), port, key.blob.data(),
                                     key.blob.size(), typemask, &entry)) {
    case LIBSSH2_KNOWNHOST_CHECK_MATCH: check.status = host_key_status::known; break;
    case LIBSSH2_KNOWNHOST_CHECK_NOTFOUND: check.status = host_key_status::unknown; break;
    case LIBSSH2_KNOWNHOST_CHECK_MISMATCH:
        check.status = host_key_status::changed;
        check.prompt.known_fingerprint = stored_fingerprint(entry);
        break;
    default: break;
    }
    return check;
}

bool remember_host_key(LIBSSH2_SESSION* session, const std::string& hostname, std::uint16_t port) {
    offered_key key;
    const ssh2_knownhosts_handle hosts(libssh2_knownhost_init(session));
    if (!hosts || !offered(session, key)) return false;
    const std::string path = own_file();
    read_file(hosts.get(), path);
    const std::string name = known_hosts_name(hostname, port);
    const int typemask = LIBSSH2_KNOWNHOST_TYPE_PLAIN | LIBSSH2_KNOWNHOST_KEYENC_RAW | key.mask;
    if (libssh2_knownhost_addc(hosts.get(), name.c_str(), nullptr, key.blob.data(), key.blob.size(),
                               nullptr, 0, typemask, nullptr) != 0)
        return false;
    return libssh2_knownhost_writefile(hosts.get(), path.c_str(), LIBSSH2_KNOWNHOST_FILE_OPENSSH) ==
           0;
}

host_key_verdict verify_host_key(LIBSSH2_SESSION* session, const std::string& hostname,
                                 std::uint16_t port,
                                 const std::function<std::intptr_t(std::intptr_t prompt)>& ask) {
    host_key_check check = check_host_key(session, hostname, port);
    const auto prompt = reinterpret_cast<std::intptr_t>(&check.prompt);
    switch (check.status) {
    case host_key_status::known: return host_key_verdict::accepted;
    case host_key_status::unknown: {
        const std::intptr_t answer = ask(prompt);
        if (answer == host_key_remember) remember_host_key(session, hostname, port);
        return answer == host_key_accept_once || answer == host_key_remember
                   ? host_key_verdict::accepted
                   : host_key_verdict::declined;
    }
    case host_key_status::changed:
        std::cerr << "The host key of " << check.prompt.host << " has changed: it was "
                  << check.prompt.known_fingerprint << ", the server now offers "
                  << check.prompt.fingerprint << ". The connection was refused.\n";
        ask(prompt);
        return host_key_verdict::changed;
    default: return host_key_verdict::declined;
    }
}
