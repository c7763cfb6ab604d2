/*
 * Wraps OpenSSL AES-128-ECB. The constructor builds one encrypting and one decrypting context from
 * the key, each freed through context_free. encrypt and decrypt hand the matching context to run,
 * which replaces the packet's bytes in place.
 */
#include "quarkle_cipher.h"

#include <openssl/evp.h>

void quarkle_cipher::context_free::operator()(evp_cipher_ctx_st* context) const {
    EVP_CIPHER_CTX_free(context);
}

quarkle_cipher::quarkle_cipher(std::span<const std::uint8_t, 16> key)
    : encrypt_(make_context(key, true)), decrypt_(make_context(key, false)) {}

quarkle_cipher::context quarkle_cipher::make_context(std::span<const std::uint8_t, 16> key,
                                                     bool encrypting) {
    context made(EVP_CIPHER_CTX_new());
    // Padding is off because a packet is whole 16-byte blocks. Any setup failure leaves a null
    // context, which run then reports as false.
    if (!made ||
        EVP_CipherInit_ex(made.get(), EVP_aes_128_ecb(), nullptr, key.data(), nullptr,
                          encrypting ? 1 : 0) != 1 ||
        EVP_CIPHER_CTX_set_padding(made.get(), 0) != 1)
        return nullptr;
    return made;
}

// ECB over whole blocks keeps no state between calls, so one context serves
// every packet.
bool quarkle_cipher::run(evp_cipher_ctx_st* context, quarkle_packet& packet) {
    if (!context) return false;
    quarkle_packet out;
    int length = 0;
    // Without padding, the update must give back exactly 64 bytes. On any failure the packet is
    // left untouched, since out is copied only on success.
    if (EVP_CipherUpdate(context, out.data(), &length, packet.data(), int(packet.size())) != 1 ||
        length != int(packet.size()))
        return false;
    packet = out;
    return true;
}

bool quarkle_cipher::encrypt(quarkle_packet& packet) const {
    return run(encrypt_.get(), packet);
}
bool quarkle_cipher::decrypt(quarkle_packet& packet) const {
    return run(decrypt_.get(), packet);
}
