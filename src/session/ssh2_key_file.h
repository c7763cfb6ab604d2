#pragma once
// A private key file judged before libssh2 reads it: whether it is there,
// whether others may read it (OpenSSH refuses such a key, and so do we),
// and whether it needs a passphrase.

#include <string>

enum class key_file_state {
    missing,     // no such file, or not a regular file
    unprotected, // owned by the user and open to group or others: refused
    not_a_key,   // no private key block that we know
    plain,       // a key without a passphrase
    encrypted,   // a key that needs its passphrase
};

struct key_file_check {
    key_file_state state = key_file_state::missing;
    unsigned mode = 0; // the file's permission bits
};

key_file_check inspect_key_file(const std::string& path);

// `path` with a leading "~/" (or a lone "~") replaced by the user's home.
std::string expand_home(const std::string& path);
