// The chunk loop: printable runs, C0 controls and the carry between chunks.
#include "vt_parser.h"

#include "byte_words.h"
#include "platform/utf16.h"
#include "reports.h"
#include "send_queue.h"
#include "terminal_screen.h"
#include "text_tap.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace {

bool is_control(char c) {
    const auto b = static_cast<unsigned char>(c);
    return b < 0x20 || b == 0x7F;
}

using namespace byte_words;

// The last character of decoded text, a surrogate pair joined.
char32_t last_code_point(const char16_t* text, std::size_t count) {
    const char32_t last = text[count - 1];
    if (count < 2 || last < 0xDC00 || last >= 0xE000) return last;
    const char32_t high = text[count - 2];
    if (high < 0xD800 || high >= 0xDC00) return last;
    return 0x10000 + ((high - 0xD800) << 10) + (last - 0xDC00);
}

// The high bit of every byte of `x` that is below 0x20 or 0x7F. A borrow can
// mark a byte after a marked one too, so only the first mark is exact.
constexpr std::uint64_t control_marks(std::uint64_t x) {
    const std::uint64_t below_space = (x - ones * 0x20) & ~x & high_bits;
    const std::uint64_t y = x ^ (ones * 0x7F);
    const std::uint64_t del = (y - ones) & ~y & high_bits;
    return below_space | del;
}

// End of the printable run at `p` (the next control byte or `end`), eight
// bytes at a time; `high` tells whether the run needs decoding.
const char* scan_printable(const char* p, const char* end, bool& high) {
    std::uint64_t seen = 0;
    while (end - p >= 8) {
        const std::uint64_t x = load(p);
        if (const std::uint64_t marks = control_marks(x)) {
            const int n = first_marked(marks);
            high = ((seen | (x & leading(n))) & high_bits) != 0;
            return p + n;
        }
        seen |= x;
        p += 8;
    }
    for (; p < end && !is_control(*p); ++p)
        seen |= static_cast<unsigned char>(*p);
    high = (seen & high_bits) != 0;
    return p;
}

// LF, VT and FF; with LNM set they return to the first column as well.
void line_feed(terminal_screen& screen) {
    if (screen.modes.newline_mode) screen.carriage_return();
    screen.line_feed();
}

} // namespace

vt_parser::vt_parser(terminal_screen& screen, send_queue& replies, unsigned code_page)
    : screen_(screen), replies_(replies), decoder_(std::in_place, code_page) {
    text_.resize(8192 + carry_size); // a whole read and its carry: decoding need not allocate
}

void vt_parser::set_code_page(unsigned code_page) {
    decoder_.emplace(code_page);
}

void vt_parser::process(char* data, std::size_t count, std::size_t headroom) {
    if (carry_len_ == 0) return run(data, data + count);
    if (headroom < carry_len_) return process(static_cast<const char*>(data), count);
    char* begin = data - carry_len_;
    std::memcpy(begin, carry_, carry_len_);
    carry_len_ = 0;
    run(begin, data + count);
}

void vt_parser::process(const char* data, std::size_t count) {
    if (carry_len_ == 0) return run(data, data + count);
    joined_.assign(carry_, carry_ + carry_len_);
    joined_.insert(joined_.end(), data, data + count);
    carry_len_ = 0;
    run(joined_.data(), joined_.data() + joined_.size());
}

void vt_parser::run(const char* p, const char* end) {
    while (p < end) {
        if (string_ != string_kind::none) {
            p = continue_string(p, end);
            continue;
        }
        if (!is_control(*p)) {
            p = print_run(p, end);
            continue;
        }
        const std::size_t used = parse_control(p, end);
        if (used == incomplete) return keep_carry(p, end);
        p += used;
    }
}

const char* vt_parser::print_run(const char* p, const char* end) {
    bool high = false;
    const char* stop = scan_printable(p, end, high);
    if (high) {
        print_decoded(p, stop, stop == end);
        return stop;
    }
    screen_.put_ascii(p, static_cast<std::size_t>(stop - p));
    if (tap_) tap_->received_text({p, static_cast<std::size_t>(stop - p)});
    last_char_ = static_cast<unsigned char>(stop[-1]);
    return stop;
}

// A run that reaches the chunk end may end inside a multibyte character;
// its bytes wait in the carry for the rest of it.
void vt_parser::print_decoded(const char* p, const char* end, bool cut_by_chunk_end) {
    const auto count = static_cast<std::size_t>(end - p);
    if (text_.size() < count) text_.resize(count);
    const auto [consumed, produced] = decoder_->decode(p, count, text_.data(), !cut_by_chunk_end);
    if (produced > 0) {
        screen_.put_text(text_.data(), produced);
        tap_text(text_.data(), produced);
        last_char_ = last_code_point(text_.data(), produced);
    }
    if (cut_by_chunk_end && consumed < count) keep_carry(p + consumed, end);
}

// Longer remainders cannot be a sequence we know; they are dropped.
void vt_parser::keep_carry(const char* p, const char* end) {
    const auto n = static_cast<std::size_t>(end - p);
    carry_len_ = n <= carry_size ? n : 0;
    std::memcpy(carry_, p, carry_len_);
}

std::size_t vt_parser::parse_control(const char* p, const char* end) {
    if (*p == '\x1b') return parse_sequence(p, end);
    control_byte(*p);
    return 1;
}

void vt_parser::tap_text(const char16_t* text, std::size_t count) {
    if (tap_) tap_->received_text(platform::to_utf8({text, count}));
}

void vt_parser::control_byte(char c) {
    if (tap_ && (c == '\b' || c == '\t' || c == '\n' || c == '\r')) tap_->received_text({&c, 1});
    switch (c) {
    case '\x05': reply(answer_back()); break;
    case '\b': screen_.backspace(); break;
    case '\t': screen_.tab_forward(1); break;
    case '\n':
    case '\v':
    case '\f': line_feed(screen_); break;
    case '\r': screen_.carriage_return(); break;
    case '\x0e': screen_.gl_shift = 1; break; // SO
    case '\x0f': screen_.gl_shift = 0; break; // SI
    default: break;                           // BEL among them: no sound, no flash
    }
}

void vt_parser::repeat_last_char(int n) {
    // A character outside the BMP is a surrogate pair: the run repeats both halves.
    std::array<char16_t, 2> units{static_cast<char16_t>(last_char_), 0};
    std::size_t width = 1;
    if (last_char_ >= 0x10000) {
        units = {static_cast<char16_t>(0xD800 + ((last_char_ - 0x10000) >> 10)),
                 static_cast<char16_t>(0xDC00 + ((last_char_ - 0x10000) & 0x3FF))};
        width = 2;
    }
    std::array<char16_t, 64> run;
    for (std::size_t i = 0; i < run.size(); ++i)
        run[i] = units[i % width];
    const std::size_t per_pass = run.size() / width;
    for (auto left = static_cast<std::size_t>(std::max(n, 0)); left > 0;) {
        const std::size_t chars = std::min(left, per_pass);
        screen_.put_text(run.data(), chars * width);
        tap_text(run.data(), chars * width);
        left -= chars;
    }
}

void vt_parser::reply(std::string bytes) {
    if (!bytes.empty()) replies_.push(std::move(bytes));
}
