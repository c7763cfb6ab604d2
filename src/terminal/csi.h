#pragma once
// One control sequence introduced by ESC [, seen in place in the received
// bytes, and the commands that take more than one screen verb.

#include "terminal_cell.h"

#include <utility>

class terminal_screen;

// Counts larger than this mean nothing on any screen; capping them keeps a
// hostile REP or ICH from running for minutes.
constexpr unsigned csi_max_number = 65535;

constexpr unsigned push_digit(unsigned value, char digit) {
    value = value * 10 + static_cast<unsigned>(digit - '0');
    return value > csi_max_number ? csi_max_number : value;
}

constexpr bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

struct csi_params {
    const char* begin; // first parameter byte
    const char* last;  // the final byte

    char final_byte() const { return *last; }
    // The byte before the final one ('[' when there are no parameters).
    char intermediate() const { return last[-1]; }
    char marker() const {
        const char c = begin < last ? *begin : 0;
        return c == '?' || c == '>' || c == '=' ? c : 0;
    }
    bool empty() const { return begin == last; }

    // Every digit of the parameter text read as one number, so "1;5" is 15;
    // `fallback` when there is none or it is 0.
    int n(int fallback) const { return or_fallback(digits(begin, last), fallback); }

    // The digits before the first ';' and those after it.
    std::pair<int, int> pair(int fallback) const {
        const char* split = begin;
        while (split < last && *split != ';')
            ++split;
        const char* rest = split < last ? split + 1 : last;
        return {or_fallback(digits(begin, split), fallback),
                or_fallback(digits(rest, last), fallback)};
    }

  private:
    static unsigned digits(const char* p, const char* end) {
        unsigned value = 0;
        for (; p < end; ++p)
            if (is_digit(*p)) value = push_digit(value, *p);
        return value;
    }
    static int or_fallback(unsigned value, int fallback) {
        return value == 0 ? fallback : static_cast<int>(value);
    }
};

// SM / RM: each number of the list goes to the DEC table after "?", else to
// the ANSI table.
void set_modes(terminal_screen& screen, const csi_params& s, bool set);
// DECRQM: how the mode named by `s` (DEC after "?", else ANSI) is set:
// 1 set, 2 reset, 0 a mode this terminal does not know.
int mode_setting(const terminal_screen& screen, const csi_params& s);

// Applies SGR to `attributes`.
void apply_sgr(cell_attributes& attributes, const csi_params& s);
