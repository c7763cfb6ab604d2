/*
 * Checks code_page_decoder, which turns bytes in UTF-8, GBK, Big5 or the system code page into
 * UTF-16 and reports how many bytes it consumed and how many units it produced. When the call is
 * not final, an incomplete sequence at the end is left unconsumed; when it is final, that sequence
 * becomes U+FFFD. One helper decodes a whole input in a single call; the other feeds it in chunks
 * and puts the leftover bytes in front of the next chunk. The tables check that both ways give the
 * same text, and that an unknown code page number decodes as UTF-8.
 */
#include "platform/code_page.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using platform::code_page_decoder;

namespace {

std::u16string decode_all(code_page_decoder& d, const std::string& in) {
    // The output is sized to one unit per input byte, which is never too small in these cases:
    // four bytes give at most a surrogate pair of two units.
    std::u16string out(in.size(), u'\0');
    const auto r = d.decode(in.data(), in.size(), out.data(), true);
    EXPECT_EQ(r.consumed, in.size());
    out.resize(r.produced);
    return out;
}

// Feeds `in` in chunks of `size` bytes the way the parser does: what a chunk
// leaves unconsumed goes in front of the next one.
std::u16string decode_in_chunks(code_page_decoder& d, const std::string& in, std::size_t size) {
    std::u16string out;
    std::string carry;
    for (std::size_t at = 0; at < in.size(); at += size) {
        // Only the chunk that reaches the end is decoded as final, so an earlier chunk may hold
        // back a cut sequence while the last one turns it into U+FFFD.
        const bool last = at + size >= in.size();
        std::string chunk = carry + in.substr(at, size);
        std::u16string part(chunk.size(), u'\0');
        const auto r = d.decode(chunk.data(), chunk.size(), part.data(), last);
        // At most three bytes may wait: a four-byte UTF-8 sequence that is missing its last byte.
        EXPECT_LE(chunk.size() - r.consumed, 3u);
        carry = chunk.substr(r.consumed);
        out.append(part, 0, r.produced);
    }
    // After the final chunk nothing may stay unconsumed.
    EXPECT_TRUE(carry.empty());
    return out;
}

struct utf8_case {
    const char* name;
    std::string in;
    std::u16string out;
};

// Worked case "maximal subparts": F1 80 80 (a cut four-byte sequence), E1 80 and C2 each become
// one U+FFFD, and each lone 80 or BF becomes its own U+FFFD, which gives the nine units expected.
const std::vector<utf8_case> utf8_cases = {
    {"empty", "", u""},
    {"ascii past a word", "Hello, world! 0123456789", u"Hello, world! 0123456789"},
    {"two bytes", "\xC3\xA9", u"\u00E9"},
    {"three bytes", "\xE4\xB8\xAD\xE6\x96\x87", u"\u4E2D\u6587"},
    {"four bytes", "\xF0\x9F\x98\x80", u"\xD83D\xDE00"},
    {"edges", "\x7F\xC2\x80\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBF\xF4\x8F\xBF\xBF",
     u"\x7F\u0080\uD7FF\uE000\uFFFF\xDBFF\xDFFF"},
    {"ascii word broken by a character", "abcdefg\xC3\xA9hijklmnopq", u"abcdefg\u00E9hijklmnopq"},
    {"stray continuations", "\x80\xBF", u"\uFFFD\uFFFD"},
    {"never a lead", "\xC0\xC1\xF5\xFF", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
    {"overlong two", "\xC0\xAF", u"\uFFFD\uFFFD"},
    {"overlong three", "\xE0\x9F\xBF", u"\uFFFD\uFFFD\uFFFD"},
    {"overlong four", "\xF0\x8F\xBF\xBF", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
    {"surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
    {"above 10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
    {"cut before ascii",
     "\xE4\xB8"
     "A",
     u"\uFFFDA"},
    {"cut at the end", "a\xF0\x9F\x98", u"a\uFFFD"},
    {"maximal subparts", "\x61\xF1\x80\x80\xE1\x80\xC2\x62\x80\x63\x80\xBF\x64",
     u"a\uFFFD\uFFFD\uFFFDb\uFFFDc\uFFFD\uFFFDd"},
};

} // namespace

TEST(Utf8Decode, WellFormedAndMalformed) {
    code_page_decoder d(platform::cp_utf8);
    for (const auto& c : utf8_cases)
        EXPECT_EQ(decode_all(d, c.in), c.out) << c.name;
}

TEST(Utf8Decode, AnyChunkingGivesTheWholeResult) {
    code_page_decoder d(platform::cp_utf8);
    for (const auto& c : utf8_cases) {
        // Chunk sizes run from one byte up to the whole input, and the largest size is a single
        // call.
        for (std::size_t size = 1; size <= c.in.size(); ++size)
            EXPECT_EQ(decode_in_chunks(d, c.in, size), c.out) << c.name << " in chunks of " << size;
    }
}

TEST(Utf8Decode, IncompleteEndIsLeftWhenNotFinal) {
    code_page_decoder d(platform::cp_utf8);
    char16_t out[8];
    // Each input decodes the 'a' and leaves the cut sequence after it unconsumed.
    for (const std::string in : {"a\xC3", "a\xE4\xB8", "a\xF0\x9F\x98"}) {
        const auto r = d.decode(in.data(), in.size(), out, false);
        EXPECT_EQ(r.consumed, 1u);
        EXPECT_EQ(r.produced, 1u);
    }
    // Not a prefix of anything valid: decided now, nothing waits.
    const std::string bad = "a\xE0\x80";
    // E0 needs a second byte of at least A0, so E0 80 cannot begin any valid sequence; it is
    // replaced at once, even though the call is not final.
    EXPECT_EQ(d.decode(bad.data(), bad.size(), out, false).consumed, 3u);
}

TEST(CodePage, UnknownNumbersDecodeAsUtf8) {
    // 1252 is kept and reported by code_page(), but the bytes are decoded as UTF-8.
    code_page_decoder d(1252);
    EXPECT_EQ(d.code_page(), 1252u);
    EXPECT_EQ(decode_all(d, "\xE4\xB8\xAD"), u"\u4E2D");
}

struct dbcs_case {
    unsigned code_page;
    std::string in;
    std::u16string out;
};

TEST(CodePage, GbkAndBig5) {
    const std::vector<dbcs_case> cases = {
        {platform::cp_gbk, "\xD6\xD0\xCE\xC4", u"\u4E2D\u6587"},
        {platform::cp_system, "\xD6\xD0\xCE\xC4", u"\u4E2D\u6587"},
        {platform::cp_gbk, "a\xD6\xD0 b\xB0\xA1", u"a\u4E2D b\u554A"},
        {platform::cp_gbk, "\x81\x40", u"\u4E02"},           // an ASCII-range second byte
        {platform::cp_gbk, "\x80\x9F\x40", u"\u20AC\u70DC"}, // 0x80 stands alone
        {platform::cp_gbk,
         "\xFF"
         "A\xD6\xD0",
         u"\uFFFDA\u4E2D"},
        {platform::cp_gbk, "x\xD6", u"x\uFFFD"},
        {platform::cp_big5, "\xA4\xA4\xA4\xE5", u"\u4E2D\u6587"},
        {platform::cp_big5, "ok \xA4\x40!", u"ok \u4E00!"},
    };
    // The same decoder runs the whole input and every chunking, so an earlier call must leave
    // nothing behind that changes a later one.
    for (const auto& c : cases) {
        code_page_decoder d(c.code_page);
        EXPECT_EQ(decode_all(d, c.in), c.out) << c.code_page << " " << c.in;
        for (std::size_t size = 1; size <= c.in.size(); ++size)
            EXPECT_EQ(decode_in_chunks(d, c.in, size), c.out) << c.code_page << " " << size;
    }
}

TEST(CodePage, GbkLeadByteAtTheEndWaits) {
    code_page_decoder d(platform::cp_gbk);
    const std::string in = "ab\xD6\xD0\xCE";
    char16_t out[8];
    // D6 D0 is one character; the lead byte CE has no second byte yet, so it stays unconsumed and
    // ab plus that character are produced.
    const auto r = d.decode(in.data(), in.size(), out, false);
    EXPECT_EQ(r.consumed, 4u);
    EXPECT_EQ(std::u16string(out, r.produced), u"ab\u4E2D");
}
