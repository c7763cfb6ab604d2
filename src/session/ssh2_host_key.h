#pragma once
// Host-key checking: the server's key is compared with the user's
// ~/.ssh/known_hosts and the program's own "known_hosts" in the
// configuration folder. Only the program's own file is ever written.

#include <cstdint>
#include <functional>
#include <libssh2.h>
#include <string>

// Sent with WM_SSH2_HOST_KEY (lparam points to it) when the key is not
// on record, or differs from the one on record.
struct ssh2_host_key_prompt {
    std::string host;              // as known_hosts names it: "name" or "[name]:port"
    std::string key_type;          // "ssh-ed25519", "ecdsa-sha2-nistp256", ...
    std::string fingerprint;       // "SHA256:..." of the key the server offers
    std::string known_fingerprint; // of the key on record; empty when there is none
    bool changed() const { return !known_fingerprint.empty(); }
};

// The answers to WM_SSH2_HOST_KEY. A changed key is refused whatever the answer.
enum ssh2_host_key_answer : int {
    host_key_refuse = 0,
    host_key_accept_once = 1,
    host_key_remember = 2,
};

enum class host_key_status { known, unknown, changed, failed };

struct host_key_check {
    host_key_status status = host_key_status::failed;
    ssh2_host_key_prompt prompt;
};

// Judges the key of a session whose handshake is done.
host_key_check check_host_key(LIBSSH2_SESSION* session, const std::string& hostname,
                              std::uint16_t port);
enum class host_key_verdict { accepted, declined, changed };
// Judges the key of a session whose handshake is done and asks about one
// not on record, or one that changed, through `ask` (WM_SSH2_HOST_KEY with
// lparam pointing to the prompt); a key the user chose to remember is
// written to the program's file. A changed key is refused whatever the
// answer: the warning names both fingerprints so the user can find out
// which one is right.
host_key_verdict verify_host_key(LIBSSH2_SESSION* session, const std::string& hostname,
                                 std::uint16_t port,
                                 const std::function<std::intptr_t(std::intptr_t prompt)>& ask);
// Adds the session's key to the program's own file; false when it could not be written.
bool remember_host_key(LIBSSH2_SESSION* session, const std::string& hostname, std::uint16_t port);

// "SHA256:" and the unpadded Base64 of the key blob's SHA-256, as OpenSSH shows it.
std::string sha256_fingerprint(std::string_view key_blob);
