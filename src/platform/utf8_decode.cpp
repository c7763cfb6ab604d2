#include "utf8_decode.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace platform {
namespace {

constexpr char16_t replacement = 0xFFFD;

// What a lead byte promises: the sequence length (0: never a lead) and the
// range of the second byte, which is where overlongs, surrogates and values
// above U+10FFFF are shut out. Later bytes are plain continuations.
struct lead_info {
    std::uint8_t length;
    std::uint8_t low;
    std::uint8_t high;
};

constexpr std::array<lead_info, 256> make_leads() {
    std::array<lead_info, 256> t{};
    for (int b = 0; b < 0x80; ++b)
        t[b] = {1, 0, 0};
    for (int b = 0xC2; b <= 0xDF; ++b)
        t[b] = {2, 0x80, 0xBF};
    for (int b = 0xE0; b <= 0xEF; ++b)
        t[b] = {3, 0x80, 0xBF};
    t[0xE0].low = 0xA0;  // below: overlong
    t[0xED].high = 0x9F; // above: surrogates
    for (int b = 0xF0; b <= 0xF4; ++b)
        t[b] = {4, 0x80, 0xBF};
    t[0xF0].low = 0x90;  // below: overlong
    t[0xF4].high = 0x8F; // above: beyond U+10FFFF
    return t;
}

constexpr std::array<lead_info, 256> leads = make_leads();

bool is_continuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

// Length of the valid prefix of the sequence at `p` (at least 1, the lead),
// looking at no more than `avail` bytes.
std::size_t valid_prefix(const unsigned char* p, std::size_t avail, const lead_info& lead) {
    if (avail < 2 || p[1] < lead.low || p[1] > lead.high) return 1;
    std::size_t n = 2;
    while (n < lead.length && n < avail && is_continuation(p[n]))
        ++n;
    return n;
}

// Copies ASCII bytes eight at a time while the words hold no high bit.
void copy_ascii_words(const unsigned char*& p, const unsigned char* end, char16_t*& o) {
    constexpr std::uint64_t high_bits = 0x8080808080808080ull;
    while (end - p >= 8) {
        std::uint64_t word;
        std::memcpy(&word, p, 8);
        if (word & high_bits) return;
        for (int i = 0; i < 8; ++i)
            o[i] = p[i];
        p += 8;
        o += 8;
    }
}

char16_t* put_code_point(char32_t cp, char16_t* o) {
    if (cp < 0x10000) {
        *o++ = static_cast<char16_t>(cp);
        return o;
    }
    cp -= 0x10000;
    *o++ = static_cast<char16_t>(0xD800 + (cp >> 10));
    *o++ = static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    return o;
}

char32_t code_point(const unsigned char* p, std::size_t length) {
    switch (length) {
    case 2: return (char32_t(p[0] & 0x1F) << 6) | (p[1] & 0x3F);
    case 3: return (char32_t(p[0] & 0x0F) << 12) | (char32_t(p[1] & 0x3F) << 6) | (p[2] & 0x3F);
    default:
        return (char32_t(p[0] & 0x07) << 18) | (char32_t(p[1] & 0x3F) << 12) |
               (char32_t(p[2] & 0x3F) << 6) | (p[3] & 0x3F);
    }
}

} // namespace

decode_result decode_utf8(const char* in, std::size_t count, char16_t* out, bool final) {
    auto p = reinterpret_cast<const unsigned char*>(in);
    const auto end = p + count;
    char16_t* o = out;
    while (p < end) {
        if (*p < 0x80) {
            copy_ascii_words(p, end, o);
            while (p < end && *p < 0x80)
                *o++ = *p++;
            continue;
        }
        const lead_info& lead = leads[*p];
        const auto avail = static_cast<std::size_t>(end - p);
        if (lead.length == 0) { // stray continuation or a byte never used
            *o++ = replacement;
            ++p;
            continue;
        }
        // CJK text is almost all three-byte characters: they skip the general path.
        if (lead.length == 3 && avail >= 3 && p[1] >= lead.low && p[1] <= lead.high &&
            is_continuation(p[2])) {
            *o++ = static_cast<char16_t>(code_point(p, 3));
            p += 3;
            continue;
        }
        const std::size_t valid = valid_prefix(p, avail, lead);
        if (valid == lead.length) {
            o = put_code_point(code_point(p, valid), o);
            p += valid;
            continue;
        }
        if (valid == avail && !final) break; // cut by the chunk end: keep it for the next one
        *o++ = replacement;
        p += valid;
    }
    return {static_cast<std::size_t>(p - reinterpret_cast<const unsigned char*>(in)),
            static_cast<std::size_t>(o - out)};
}

} // namespace platform
