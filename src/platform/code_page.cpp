#include "code_page.h"

#include "utf8_decode.h"

#include <bit>
#include <cerrno>
#include <iconv.h>

namespace platform {
namespace {

constexpr char16_t replacement = 0xFFFD;

// char16_t in host byte order, so iconv's output is used as it stands.
constexpr const char* utf16_host =
    std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";

// glibc knows the Windows tables under their code-page names; the plain
// names are the fallback for C libraries that lack them.
iconv_t open_from(unsigned code_page) {
    const char* names[2] = {"CP936", "GBK"};
    if (code_page == cp_big5) {
        names[0] = "CP950";
        names[1] = "BIG5";
    }
    for (const char* name : names) {
        iconv_t cd = iconv_open(utf16_host, name);
        if (cd != reinterpret_cast<iconv_t>(-1)) return cd;
    }
    return reinterpret_cast<iconv_t>(-1);
}

bool is_ascii(char c) {
    return static_cast<unsigned char>(c) < 0x80;
}

// Where the run of non-ASCII text starting at `p` ends. The second byte of a
// double-byte character may be ASCII, and some high bytes stand alone, so
// pairs cannot be counted; but no character spans two ASCII bytes in a row:
// the first may end a character, the second begins one.
const char* end_of_double_bytes(const char* p, const char* end) {
    for (++p; p < end; ++p)
        if (is_ascii(p[-1]) && is_ascii(*p)) return p;
    return end;
}

} // namespace

struct code_page_decoder::iconv_state {
    iconv_t cd;
    explicit iconv_state(iconv_t c) : cd(c) {}
    ~iconv_state() { iconv_close(cd); }
    iconv_state(const iconv_state&) = delete;
    iconv_state& operator=(const iconv_state&) = delete;

    decode_result decode(const char* in, std::size_t count, char16_t* out, bool final);
    bool convert(const char*& p, const char* run_end, const char* end, char16_t*& o,
                 const char16_t* out_end, bool final);
};

code_page_decoder::code_page_decoder(unsigned code_page) : code_page_(code_page) {
    if (code_page != cp_system && code_page != cp_gbk && code_page != cp_big5) return;
    iconv_t cd = open_from(code_page);
    // Without a converter the text still shows: its ASCII part, as UTF-8.
    if (cd != reinterpret_cast<iconv_t>(-1)) iconv_ = std::make_unique<iconv_state>(cd);
}

code_page_decoder::~code_page_decoder() = default;

decode_result code_page_decoder::decode(const char* in, std::size_t count, char16_t* out,
                                        bool final) {
    if (iconv_) return iconv_->decode(in, count, out, final);
    return decode_utf8(in, count, out, final);
}

decode_result code_page_decoder::iconv_state::decode(const char* in, std::size_t count,
                                                     char16_t* out, bool final) {
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    const char* p = in;
    const char* const end = in + count;
    char16_t* o = out;
    const char16_t* const out_end = out + count;
    while (p < end) {
        if (is_ascii(*p)) { // ASCII is the same in GBK and Big5
            *o++ = static_cast<unsigned char>(*p++);
            continue;
        }
        if (!convert(p, end_of_double_bytes(p, end), end, o, out_end, final)) break;
    }
    return {static_cast<std::size_t>(p - in), static_cast<std::size_t>(o - out)};
}

// Converts [p, run_end); false when the rest must wait for the next chunk
// (or, never expected, the output is full).
bool code_page_decoder::iconv_state::convert(const char*& p, const char* run_end, const char* end,
                                             char16_t*& o, const char16_t* out_end, bool final) {
    while (p < run_end) {
        char* src = const_cast<char*>(p);
        std::size_t src_left = static_cast<std::size_t>(run_end - p);
        char* dst = reinterpret_cast<char*>(o);
        std::size_t dst_left = static_cast<std::size_t>(out_end - o) * sizeof(char16_t);
        const std::size_t rc = iconv(cd, &src, &src_left, &dst, &dst_left);
        const int error = errno;
        p = src;
        o = reinterpret_cast<char16_t*>(dst);
        if (rc != static_cast<std::size_t>(-1)) return true;
        if (error == E2BIG) return false;
        if (error == EINVAL && run_end == end && !final) return false;
        // EILSEQ, or a character cut by the end of the last chunk: one
        // U+FFFD per byte skipped, so the next byte gets its own chance.
        *o++ = replacement;
        ++p;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    return true;
}

} // namespace platform
