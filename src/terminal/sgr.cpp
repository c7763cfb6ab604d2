// SGR: the character rendition, with the 256-colour and direct-colour forms.
#include "csi.h"

#include <array>
#include <cstdint>

namespace {

struct flag_change {
    std::uint16_t set;
    std::uint16_t clear;
};

constexpr std::array<flag_change, 30> make_flag_changes() {
    std::array<flag_change, 30> t{};
    t[1] = {flag_bold, 0};
    t[2] = {flag_faint, 0};
    t[3] = {flag_italic, 0};
    t[4] = {flag_underline, 0};
    t[5] = {flag_blink, 0};
    t[7] = {flag_reverse, 0};
    t[8] = {flag_hidden, 0};
    t[9] = {flag_crossed_out, 0};
    t[21] = {flag_double_underline, 0};
    t[22] = {0, flag_bold | flag_faint};
    t[23] = {0, flag_italic};
    t[24] = {0, flag_underline}; // a double underline stays
    t[25] = {0, flag_blink};
    t[27] = {0, flag_reverse};
    t[28] = {0, flag_hidden};
    t[29] = {0, flag_crossed_out};
    return t;
}

constexpr std::array<flag_change, 30> flag_changes = make_flag_changes();

bool within(unsigned v, unsigned low, unsigned high) {
    return v >= low && v <= high;
}

void apply_plain(cell_attributes& a, unsigned v) {
    if (v == 0) {
        a = {};
    } else if (v < flag_changes.size()) {
        a.flags =
            static_cast<std::uint16_t>((a.flags & ~flag_changes[v].clear) | flag_changes[v].set);
    } else if (within(v, 30, 37)) {
        a.fg = color_spec::palette(static_cast<int>(v - 30));
    } else if (v == 39) {
        a.fg = {};
    } else if (within(v, 40, 47)) {
        a.bg = color_spec::palette(static_cast<int>(v - 40));
    } else if (v == 49) {
        a.bg = {};
    } else if (within(v, 90, 97)) {
        a.fg = color_spec::palette(static_cast<int>(v - 90 + 8));
    } else if (within(v, 100, 107)) {
        a.bg = color_spec::palette(static_cast<int>(v - 100 + 8));
    }
}

// Collects 38/48 ; 5 ; index or 38/48 ; 2 ; r ; g ; b. In the ':' form a 0
// right after the 2 names the colour space and is skipped. Only `index`
// says where a form stands; the rest is written before it is read.
struct color_param_state {
    explicit color_param_state(bool colon) : colon_form(colon) {}

    bool colon_form;
    int index = 0;
    int expected = 0;
    bool after_two = false;
    std::uint8_t values[5];

    void reset() {
        index = 0;
        after_two = false;
    }

    // Takes one value; false when it is not part of the form.
    bool take(unsigned v) {
        if (index == 0) return start(v);
        if (index == 1) return choose(v);
        if (std::exchange(after_two, false) && colon_form && v == 0) return true;
        values[index++] = static_cast<std::uint8_t>(v);
        return true;
    }
    bool complete() const { return index > 1 && index == expected; }

  private:
    bool start(unsigned v) {
        if (v != 38 && v != 48) return false;
        values[index++] = static_cast<std::uint8_t>(v);
        return true;
    }
    bool choose(unsigned v) {
        if (v != 2 && v != 5) return false;
        values[index++] = static_cast<std::uint8_t>(v);
        expected = v == 2 ? 5 : 3;
        after_two = v == 2;
        return true;
    }
};

void apply_color(cell_attributes& a, const color_param_state& form) {
    const std::uint8_t* v = form.values;
    const color_spec c =
        v[1] == 5 ? color_spec::indexed(v[2]) : color_spec::direct(v[2], v[3], v[4]);
    (v[0] == 38 ? a.fg : a.bg) = c;
}

void feed(color_param_state& form, cell_attributes& a, unsigned v) {
    if (!form.take(v)) return apply_plain(a, v);
    if (!form.complete()) return;
    apply_color(a, form);
    form.reset();
}

// Reads the number at `p`: its digits up to the next ':' or ';'.
unsigned read_number(const char*& p, const char* end) {
    unsigned value = 0;
    for (; p < end && *p != ';' && *p != ':'; ++p)
        if (is_digit(*p)) value = push_digit(value, *p);
    return value;
}

// The rest of a field that turned out to hold ':' (its first number was
// `first`); returns the end of the field.
const char* apply_colon_field(cell_attributes& a, unsigned first, const char* p, const char* end) {
    color_param_state form(true);
    feed(form, a, first);
    while (p < end && *p == ':')
        feed(form, a, read_number(++p, end));
    return p;
}

} // namespace

void apply_sgr(cell_attributes& a, const csi_params& s) {
    color_param_state across(false); // the ';' form runs across fields
    for (const char* p = s.begin;; ++p) {
        const unsigned value = read_number(p, s.last);
        if (p < s.last && *p == ':')
            p = apply_colon_field(a, value, p, s.last);
        else
            feed(across, a, value);
        if (p >= s.last) return;
    }
}
