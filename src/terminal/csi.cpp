// Control sequences introduced by ESC [: finding the final byte and mapping
// each command to its screen verb.
#include "csi.h"

#include "byte_words.h"
#include "reports.h"
#include "terminal_screen.h"
#include "vt_parser.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace {

enum class csi_byte : std::uint8_t { parameter, final, control };

// Some letters are passed over like parameter bytes (j among them, so
// CSI 2 j runs on to the next final byte); C0 controls act on their own in
// the middle of a sequence, except ESC.
constexpr std::array<csi_byte, 256> make_csi_bytes() {
    std::array<csi_byte, 256> t{};
    for (int b = 0; b < 0x20; ++b)
        t[b] = csi_byte::control;
    t[0x1B] = csi_byte::parameter;
    t[0x7F] = csi_byte::control;
    for (int b = 0x40; b <= 0x7E; ++b)
        t[b] = csi_byte::final;
    for (char c : std::string_view("NOUVWY[\\]_jko"))
        t[static_cast<unsigned char>(c)] = csi_byte::parameter;
    return t;
}

constexpr std::array<csi_byte, 256> csi_bytes = make_csi_bytes();

csi_byte byte_class(char c) {
    return csi_bytes[static_cast<unsigned char>(c)];
}

// Digits, ';', ':' and the markers (0x30-0x3F) make up nearly every
// sequence, so they are passed eight at a time; returns the first other byte.
const char* skip_parameter_bytes(const char* p, const char* end) {
    using namespace byte_words;
    for (; end - p >= 8; p += 8) {
        const std::uint64_t others = (load(p) ^ ones * 0x30) & ones * 0xF0;
        if (others) return p + first_marked(others);
    }
    while (p < end && static_cast<unsigned char>(*p - '0') < 0x10)
        ++p;
    return p;
}

void next_line(terminal_screen& screen, int n) { // CNL
    screen.cursor_down(n);
    screen.carriage_return();
}

void previous_line(terminal_screen& screen, int n) { // CPL
    screen.cursor_up(n);
    screen.carriage_return();
}

void move_to(terminal_screen& screen, std::pair<int, int> row_col) { // CUP, HVP
    screen.set_cursor(row_col.second - 1, row_col.first - 1);
}

void set_margins(terminal_screen& screen, std::pair<int, int> top_bottom) { // DECSTBM
    screen.set_margins(top_bottom.first, top_bottom.second);
}

// DECSCUSR; the same final byte without the space is DECLL or DECSCA.
void set_cursor_style(terminal_screen& screen, const csi_params& s) {
    const int style = s.n(0);
    if (s.intermediate() == ' ' && style <= 6) screen.modes.cursor_style = style;
}

// DECSTR; the same final byte with other intermediates sets modes of
// terminals this is not (DECSCL and the like).
void soft_reset(terminal_screen& screen, const csi_params& s) {
    if (s.intermediate() == '!' && s.marker() == 0) screen.soft_reset();
}

// Sequences that share their final byte with a command we have, told apart
// by an intermediate or a marker; we do not support them.
bool is_unsupported_variant(const csi_params& s) {
    switch (s.final_byte()) {
    case '@':                                                      // SL
    case 'A': return s.intermediate() == ' ';                      // SR
    case 'P': return s.intermediate() == '#';                      // XTPUSHSGR
    case 'm': return s.marker() != 0;                              // key modifier options, queries
    case 'r': return s.marker() == '?' || s.intermediate() == '$'; // mode restore, DECCARA
    case 'x': return s.intermediate() == '*';                      // DECSACE
    default: return false;
    }
}

} // namespace

// The controls inside a sequence act once the sequence is complete (still
// before its command), so a sequence carried to the next chunk does not run
// them twice. One too long to carry is dropped after its controls ran.
std::size_t vt_parser::parse_csi(const char* start, std::size_t offset, const char* end) {
    const char* params = start + offset;
    const char* p = params;
    bool controls = false;
    while ((p = skip_parameter_bytes(p, end)) < end) {
        const csi_byte c = byte_class(*p);
        if (c == csi_byte::final) break;
        controls |= c == csi_byte::control;
        ++p;
    }
    const bool complete = p < end;
    if (controls && (complete || static_cast<std::size_t>(end - start) > carry_size))
        run_embedded_controls(params, p);
    if (!complete) return incomplete;
    dispatch_csi({params, p});
    return static_cast<std::size_t>(p + 1 - start);
}

void vt_parser::run_embedded_controls(const char* p, const char* end) {
    for (; p < end; ++p)
        if (byte_class(*p) == csi_byte::control) control_byte(*p);
}

void vt_parser::dispatch_csi(const csi_params& s) {
    if (is_unsupported_variant(s)) return;
    terminal_screen& t = screen_;
    switch (s.final_byte()) {
    case '@': t.insert_chars(s.n(1)); break;      // ICH
    case 'A': t.cursor_up(s.n(1)); break;         // CUU
    case 'B': t.cursor_down(s.n(1)); break;       // CUD
    case 'C': t.cursor_forward(s.n(1)); break;    // CUF
    case 'D': t.cursor_back(s.n(1)); break;       // CUB
    case 'E': next_line(t, s.n(1)); break;        // CNL
    case 'F': previous_line(t, s.n(1)); break;    // CPL
    case 'G': t.set_column(s.n(1)); break;        // CHA
    case 'H': move_to(t, s.pair(1)); break;       // CUP
    case 'I': t.tab_forward(s.n(1)); break;       // CHT
    case 'J': t.erase_display(s.n(0)); break;     // ED, DECSED
    case 'K': t.erase_line(s.n(0)); break;        // EL, DECSEL
    case 'L': t.insert_lines(s.n(1)); break;      // IL
    case 'M': t.delete_lines(s.n(1)); break;      // DL
    case 'P': t.delete_chars(s.n(1)); break;      // DCH
    case 'X': t.erase_chars(s.n(1)); break;       // ECH
    case 'Z': t.tab_backward(s.n(1)); break;      // CBT
    case '`': t.set_column(s.n(1)); break;        // HPA
    case 'a': t.cursor_forward(s.n(1)); break;    // HPR
    case 'b': repeat_last_char(s.n(1)); break;    // REP
    case 'c': reply(device_attributes(s)); break; // DA
    case 'd': t.set_row_absolute(s.n(1)); break;  // VPA
    case 'e': t.cursor_down(s.n(1)); break;       // VPR
    case 'f': move_to(t, s.pair(1)); break;       // HVP
    case 'g': t.clear_tab_stop(s.n(0)); break;    // TBC
    case 'h': set_modes(t, s, true); break;       // SM, DECSET
    case 'l': set_modes(t, s, false); break;      // RM, DECRST
    case 'm': select_graphic_rendition(s); break; // SGR
    case 'n': reply(device_status(t, s)); break;  // DSR
    case 'p':
        if (s.intermediate() == '$')
            reply(mode_report(t, s)); // DECRQM
        else
            soft_reset(t, s); // DECSTR
        break;
    case 'q': set_cursor_style(t, s); break;    // DECSCUSR
    case 'r': set_margins(t, s.pair(0)); break; // DECSTBM
    case 't': window_operation(s); break;
    case 'x': reply(terminal_parameters(s)); break; // DECREQTPARM
    default: break;                                 // scrolling: no effect
    }
}

// SGR 0 resets the rendition, not the link the host opened around the text.
void vt_parser::select_graphic_rendition(const csi_params& s) {
    cell_attributes a = screen_.current_attributes();
    apply_sgr(a, s);
    a.link = screen_.current_attributes().link;
    screen_.set_attributes(a);
}
