#pragma once
// Interprets the received byte stream: printable runs are decoded in the
// session's code page and written with put_text; C0 controls, escape, VT52,
// OSC and CSI sequences act on the screen or queue replies; DCS, SOS, PM and
// APC strings are consumed whole, DCS requests answered, and OSC strings
// set the title, colours, links and the like (host_state). A sequence (or a
// multibyte character) cut by the end of a chunk is carried to the next one;
// a control string goes on in the next chunk where it left off.

#include "platform/code_page.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class terminal_screen;
class send_queue;
class text_tap;
struct csi_params;

class vt_parser {
  public:
    static constexpr std::size_t carry_size = 128;
    // A control string longer than this is consumed but not acted on; an
    // OSC string may be longer, as clipboard writes carry whole texts.
    static constexpr std::size_t string_limit = 4096;
    static constexpr std::size_t osc_limit = 131072;

    vt_parser(terminal_screen& screen, send_queue& replies, unsigned code_page);

    void set_code_page(unsigned code_page);
    // The caret style (a DECSCUSR number) reported while the host has set none.
    void set_default_cursor_style(int style) { default_cursor_style_ = style; }
    // Text that reaches the screen goes to `tap` as well; null for none.
    void set_tap(text_tap* tap) { tap_ = tap; }

    // Interprets one chunk. `data` has `headroom` writable bytes in front of
    // it; when they can hold the carry it is placed there, so the chunk is
    // never copied. The caller guards the screen (terminal_session's lock).
    void process(char* data, std::size_t count, std::size_t headroom);
    void process(const char* data, std::size_t count); // copies only when a carry waits

  private:
    // The parse_* functions return the bytes consumed, or `incomplete` when
    // the sequence runs past `end`.
    static constexpr std::size_t incomplete = 0;

    void run(const char* p, const char* end);
    const char* print_run(const char* p, const char* end);
    void print_decoded(const char* p, const char* end, bool cut_by_chunk_end);
    void keep_carry(const char* p, const char* end);

    std::size_t parse_control(const char* p, const char* end);
    void control_byte(char c);
    std::size_t parse_sequence(const char* p, const char* end);
    std::size_t parse_vt52(const char* p, const char* end);
    std::size_t parse_ansi(const char* p, const char* end);
    std::size_t parse_escape(const char* p, const char* end);
    std::size_t parse_csi(const char* start, std::size_t offset, const char* end);
    void run_embedded_controls(const char* p, const char* end);
    void dispatch_csi(const csi_params& s);

    enum class string_kind : std::uint8_t { none, device_control, os_command, ignored };
    std::size_t begin_string(string_kind kind);
    const char* continue_string(const char* p, const char* end);
    // `terminator` is how the string ended: BEL, ST, or empty when another
    // sequence broke it off.
    void finish_string(std::string_view terminator);
    void device_control(std::string_view data);
    void os_command(std::string_view data, std::string_view terminator);
    void window_operation(const csi_params& s);
    void select_graphic_rendition(const csi_params& s);
    void full_reset();

    void designate(int slot, char final_byte);
    void repeat_last_char(int n);
    void reply(std::string bytes);

    void tap_text(const char16_t* text, std::size_t count);

    terminal_screen& screen_;
    send_queue& replies_;
    text_tap* tap_ = nullptr;
    std::optional<platform::code_page_decoder> decoder_;
    char carry_[carry_size];
    std::size_t carry_len_ = 0;
    char32_t last_char_ = 0; // the last character printed, for REP; a whole code point
    string_kind string_ = string_kind::none;
    std::string string_data_; // the string so far, up to string_limit bytes
    bool string_overflow_ = false;
    int default_cursor_style_ = 1;
    std::vector<char> joined_;   // carry + chunk when the chunk has no headroom
    std::vector<char16_t> text_; // decoded printable run
};
