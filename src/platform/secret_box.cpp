#include "secret_box.h"

#include "base64.h"

#include <climits>
#include <memory>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace platform {
namespace {

constexpr std::string_view sealed_prefix = "v1:";
constexpr std::size_t nonce_size = 12;
constexpr std::size_t tag_size = 16;

struct cipher_context_free {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using cipher_context = std::unique_ptr<EVP_CIPHER_CTX, cipher_context_free>;

unsigned char* bytes_of(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

const unsigned char* bytes_of(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

// Result: nonce | ciphertext | tag; empty on failure.
std::string encrypt(const secret_key& key, std::string_view plain) {
    std::string sealed(nonce_size + plain.size() + tag_size, '\0');
    unsigned char* nonce = bytes_of(sealed);
    unsigned char* body = nonce + nonce_size;
    const cipher_context context(EVP_CIPHER_CTX_new());
    int n = 0, tail = 0;
    const bool ok =
        context && RAND_bytes(nonce, static_cast<int>(nonce_size)) == 1 &&
        EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, key.data(), nonce) == 1 &&
        EVP_EncryptUpdate(context.get(), body, &n, bytes_of(plain),
                          static_cast<int>(plain.size())) == 1 &&
        EVP_EncryptFinal_ex(context.get(), body + n, &tail) == 1 &&
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(tag_size),
                            body + plain.size()) == 1;
    return ok ? sealed : std::string();
}

std::optional<std::string> decrypt(const secret_key& key, std::string sealed) {
    if (sealed.size() < nonce_size + tag_size) return std::nullopt;
    const std::size_t size = sealed.size() - nonce_size - tag_size;
    unsigned char* nonce = bytes_of(sealed);
    unsigned char* body = nonce + nonce_size;
    std::string plain(size, '\0');
    const cipher_context context(EVP_CIPHER_CTX_new());
    int n = 0, tail = 0;
    const bool ok =
        context &&
        EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, key.data(), nonce) == 1 &&
        EVP_DecryptUpdate(context.get(), bytes_of(plain), &n, body, static_cast<int>(size)) == 1 &&
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(tag_size),
                            body + size) == 1 &&
        EVP_DecryptFinal_ex(context.get(), bytes_of(plain) + n, &tail) == 1;
    if (!ok) return std::nullopt;
    return plain;
}

// The older form: every byte complemented, then Base64. It ends at the first
// zero byte, so a password that held 0xFF was cut there when it was stored.
std::optional<std::string> unscramble(std::string_view stored) {
    auto bytes = base64_decode(stored);
    if (!bytes) return std::nullopt;
    std::string plain;
    for (char b : *bytes) {
        if (b == '\0') break;
        plain += static_cast<char>(~b);
    }
    return plain;
}

} // namespace

secret_box::~secret_box() {
    if (key_) OPENSSL_cleanse(key_->data(), key_->size());
}

const secret_key* secret_box::key(bool create) const {
    std::lock_guard lock(mutex_);
    if (!key_) key_ = create ? load_or_create_key(key_path_) : load_key(key_path_);
    return key_ ? &*key_ : nullptr;
}

std::string secret_box::seal(std::string_view plain) const {
    if (plain.empty() || plain.size() > INT_MAX / 2) return {};
    const secret_key* k = key(true);
    if (!k) return {};
    const std::string sealed = encrypt(*k, plain);
    if (sealed.empty()) return {};
    return std::string(sealed_prefix) + base64_encode(sealed);
}

std::optional<std::string> secret_box::open(std::string_view stored) const {
    if (stored.empty()) return std::string();
    if (!stored.starts_with(sealed_prefix)) return unscramble(stored);
    auto sealed = base64_decode(stored.substr(sealed_prefix.size()));
    const secret_key* k = sealed ? key(false) : nullptr;
    if (!k) return std::nullopt;
    return decrypt(*k, std::move(*sealed));
}

} // namespace platform
