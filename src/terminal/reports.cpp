/*
 * Builds the replies to the host's status requests from fixed sequences and from the screen's
 * cursor, scroll region, modes and current rendition. An empty string means no reply.
 * rendition_text rebuilds the current SGR, so a DECRQSS "m" request can be answered with the
 * control that would restore it.
 */
#include "reports.h"

#include "terminal_screen.h"

#include <array>

namespace {

// SGR for the current rendition, as xterm writes it: "0", then the flags in
// the order of their numbers, then the colours.
std::string rendition_text(const cell_attributes& a) {
    constexpr std::array<std::pair<cell_flag, const char*>, 9> flags{{
        {flag_bold, ";1"},
        {flag_faint, ";2"},
        {flag_italic, ";3"},
        {flag_underline, ";4"},
        {flag_blink, ";5"},
        {flag_reverse, ";7"},
        {flag_hidden, ";8"},
        {flag_crossed_out, ";9"},
        {flag_double_underline, ";21"},
    }};
    std::string text = "0";
    for (const auto& [flag, code] : flags)
        if (a.flags & flag) text += code;
    // Examples: foreground palette entry 2 (kind 3) gives ";32", entry 10 (kind 11) gives ";92",
    // index 200 gives ";38;5;200", and direct red gives ";38:2::255:0:0". The default colour adds
    // nothing.
    const auto colour = [&text](const color_spec& c, int base, int bright_base, int extended) {
        const auto number = [](int n) { return std::to_string(n); };
        if (c.kind == color_default) return;
        if (c.kind < color_palette + 8)
            text += ';' + number(base + c.kind - color_palette);
        else if (c.kind < color_indexed)
            text += ';' + number(bright_base + c.kind - color_palette - 8);
        else if (c.kind == color_indexed)
            text += ';' + number(extended) + ";5;" + number(c.value[0]);
        else
            text += ';' + number(extended) + ":2::" + number(c.value[0]) + ':' +
                    number(c.value[1]) + ':' + number(c.value[2]);
    };
    colour(a.fg, 30, 90, 38);
    colour(a.bg, 40, 100, 48);
    return text + 'm';
}

} // namespace

std::string answer_back() {
    return "Vantrel";
}

std::string vt52_identify() {
    return "\x1b/Z";
}

std::string device_attributes(const csi_params& s) {
    // Any first parameter other than 0 gets no reply; the marker picks between DA, DA2 and DA3.
    if (s.n(0) != 0) return {};
    switch (s.marker()) {
    case 0: return "\x1b[?1;2c";
    case '>': return "\x1b[>0;100;0c";
    // 8-bit DCS, "!|", the unit identifier 00AABBCC, 8-bit ST.
    case '=': return "\x90!|00AABBCC\x9c";
    default: return {};
    }
}

std::string device_status(const terminal_screen& screen, const csi_params& s) {
    // A DSR with no parameters gets no reply. Parameter 5 gets a fixed status reply, and 6 gets
    // the position from cursor_report.
    if (s.empty()) return {};
    switch (s.n(0)) {
    case 5: return "\x1b[0n";
    case 6: {
        const auto [row, col] = screen.cursor_report();
        return "\x1b[" + std::to_string(row) + ';' + std::to_string(col) + 'R';
    }
    default: return {};
    }
}

std::string terminal_parameters(const csi_params& s) {
    // The reply type is the request plus 2: parameter 0 is answered with 2, parameter 1 with 3.
    return "\x1b[" + std::to_string(s.n(0) + 2) + ";1;1;1;1;1;0x";
}

std::string mode_report(const terminal_screen& screen, const csi_params& s) {
    // The reply repeats the '?' marker of a DEC private mode request, and the setting number comes
    // from mode_setting.
    const std::string prefix = s.marker() == '?' ? "\x1b[?" : "\x1b[";
    return prefix + std::to_string(s.n(0)) + ';' + std::to_string(mode_setting(screen, s)) + "$y";
}

std::string status_string(const terminal_screen& screen, std::string_view request,
                          int default_cursor_style) {
    std::string setting;
    if (request == "m") {
        setting = rendition_text(screen.current_attributes());
    } else if (request == "r") {
        const auto [top, bottom] = screen.scroll_region();
        setting = std::to_string(top) + ';' + std::to_string(bottom) + 'r';
    } else if (request == " q") {
        // A style of 0 means the host set none, so the caller's default is reported instead.
        const int style = screen.modes.cursor_style;
        setting = std::to_string(style != 0 ? style : default_cursor_style) + " q";
    } else {
        // Any other request gets DCS 0 $ r with no setting.
        return "\x1bP0$r\x1b\\";
    }
    return "\x1bP1$r" + setting + "\x1b\\";
}
