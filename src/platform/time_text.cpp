/*
 * Turns times into local-time text. localtime_r does a thread-safe conversion that feeds three
 * things: the fixed "yyyy-mm-dd hh:mm:ss" text, a file stamp built by filtering that text, and
 * strftime output whose format first has "%L" swapped for milliseconds. now_ms and steady_ms read
 * the wall clock and a monotonic clock in milliseconds.
 */
#include "time_text.h"

#include <cstdio>

namespace platform {
namespace {

std::tm local_tm(std::time_t t) {
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
}

// Replaces "%L" by the milliseconds; "%%" is kept whole so "%%L" stays
// literal, and a lone "%" at the end is taken literally too.
std::string expand_milliseconds(std::string_view format, unsigned ms) {
    char digits[4];
    std::snprintf(digits, sizeof digits, "%03u", ms);
    std::string out;
    out.reserve(format.size() + 2);
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            out += format[i];
        } else if (i + 1 == format.size()) {
            // A lone trailing "%" becomes "%%", which strftime prints as a single "%".
            out += "%%";
        } else if (format[i + 1] == 'L') {
            out += digits;
            ++i;
        } else {
            // Any other pair, "%%" included, passes whole to strftime. Skipping its second
            // character keeps "%%L" from being read as "%L".
            out += format.substr(i, 2);
            ++i;
        }
    }
    return out;
}

} // namespace

std::string time_text(std::time_t t) {
    const std::tm tm = local_tm(t);
    char text[64];
    std::snprintf(text, sizeof text, "%4u-%02u-%02u %02u:%02u:%02u", unsigned(tm.tm_year + 1900),
                  unsigned(tm.tm_mon + 1), unsigned(tm.tm_mday), unsigned(tm.tm_hour),
                  unsigned(tm.tm_min), unsigned(tm.tm_sec));
    return text;
}

std::string file_stamp(std::time_t t) {
    std::string stamp;
    for (char c : time_text(t)) {
        if (c == ' ')
            stamp += '_';
        else if (c != '-' && c != ':')
            stamp += c;
    }
    return stamp;
}

std::string format_time(std::string_view format, std::chrono::system_clock::time_point t) {
    using namespace std::chrono;
    // Flooring keeps times before the epoch right: -1500 ms gives secs -2 and ms 500, never a
    // negative remainder.
    const auto since_epoch = floor<milliseconds>(t).time_since_epoch();
    const auto secs = floor<seconds>(since_epoch);
    const auto ms = static_cast<unsigned>((since_epoch - secs).count());
    const std::tm tm = local_tm(static_cast<std::time_t>(secs.count()));
    // The trailing space tells an empty result from a buffer that was too small.
    const std::string expanded = expand_milliseconds(format, ms) + ' ';
    std::string out(expanded.size() * 2 + 64, '\0');
    for (int tries = 0; tries < 8; ++tries) {
        const std::size_t n = std::strftime(out.data(), out.size(), expanded.c_str(), &tm);
        if (n > 0) {
            // n counts the added space, so dropping it gives the real length. A format that
            // expands to nothing still gives n = 1 and so an empty string.
            out.resize(n - 1);
            return out;
        }
        // strftime returns 0 when the text does not fit. The buffer then doubles, up to eight
        // tries, after which an empty string is returned.
        out.resize(out.size() * 2);
    }
    return {};
}

std::int64_t now_ms() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t steady_ms() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace platform
