#pragma once
// Stored passwords. A password is kept in the configuration document only
// as AES-256-GCM ciphertext under the per-user key file, never readable;
// the older scrambled form is still read so that the next save rewrites it.

#include "key_file.h"

#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class secret_box {
  public:
    // The key file is read when first needed, and made only to seal a password.
    explicit secret_box(std::string key_path) : key_path_(std::move(key_path)) {}
    ~secret_box();
    secret_box(const secret_box&) = delete;
    secret_box& operator=(const secret_box&) = delete;

    // "v1:" and the Base64 of nonce, ciphertext and tag. An empty password
    // gives an empty text, and so does a missing key: then the password is
    // not stored at all rather than stored readable.
    std::string seal(std::string_view plain) const;
    // Takes both the sealed and the scrambled form; nullopt when the text
    // was changed or sealed under another key, or is no stored password.
    std::optional<std::string> open(std::string_view stored) const;

  private:
    const secret_key* key(bool create) const;

    std::string key_path_;
    mutable std::mutex mutex_;
    mutable std::optional<secret_key> key_; // once loaded it never changes
};

} // namespace platform
