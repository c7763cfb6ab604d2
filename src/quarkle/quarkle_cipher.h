#pragma once
// AES-128 in ECB mode over whole packets: the channel's protection. The key
// schedule is made once per board and kept for its packets.

#include "quarkle_packet.h"

#include <cstdint>
#include <memory>
#include <span>

struct evp_cipher_ctx_st;

class quarkle_cipher {
  public:
    explicit quarkle_cipher(std::span<const std::uint8_t, 16> key);

    // False when the cipher could not be set up or failed.
    bool encrypt(quarkle_packet& packet) const;
    bool decrypt(quarkle_packet& packet) const;

  private:
    struct context_free {
        void operator()(evp_cipher_ctx_st* context) const;
    };
    using context = std::unique_ptr<evp_cipher_ctx_st, context_free>;

    static context make_context(std::span<const std::uint8_t, 16> key, bool encrypting);
    static bool run(evp_cipher_ctx_st* context, quarkle_packet& packet);

    context encrypt_;
    context decrypt_;
};
