// OSC strings: the title, the current folder, hyperlinks, clipboard writes
// and the colour queries and changes. Everything lands in the screen's
// host_state; replies end with the terminator the query came with.
#include "csi.h"
#include "platform/base64.h"
#include "terminal_screen.h"
#include "vt_parser.h"

#include <cctype>
#include <charconv>
#include <optional>

namespace {

// The number in front of the first ';', or -1.
int leading_number(std::string_view& data) {
    const auto semicolon = data.find(';');
    const std::string_view digits = data.substr(0, semicolon);
    int value = -1;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc{} || end != digits.data() + digits.size() || digits.size() > 3)
        return -1;
    data = semicolon == data.npos ? std::string_view{} : data.substr(semicolon + 1);
    return value;
}

// The next ';'-separated field of `data`, taken off its front.
std::string_view next_field(std::string_view& data) {
    const auto semicolon = data.find(';');
    const std::string_view field = data.substr(0, semicolon);
    data = semicolon == data.npos ? std::string_view{} : data.substr(semicolon + 1);
    return field;
}

bool is_control_byte(unsigned char b) {
    return b < 0x20 || b == 0x7F;
}

// Control characters are dropped and the text is cut at max_title bytes,
// never inside a UTF-8 character.
std::string title_text(std::string_view text) {
    std::string title;
    for (const char c : text)
        if (!is_control_byte(static_cast<unsigned char>(c))) title += c;
    if (title.size() > host_state::max_title) {
        std::size_t cut = host_state::max_title;
        while (cut > 0 && (static_cast<unsigned char>(title[cut]) & 0xC0) == 0x80)
            --cut;
        title.resize(cut);
    }
    return title;
}

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::string> percent_decoded(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '%') {
            if (i + 2 >= text.size()) return std::nullopt;
            const int high = hex_digit(text[i + 1]);
            const int low = hex_digit(text[i + 2]);
            if (high < 0 || low < 0) return std::nullopt;
            c = static_cast<char>(high * 16 + low);
            i += 2;
        }
        if (is_control_byte(static_cast<unsigned char>(c))) return std::nullopt;
        out += c;
    }
    return out;
}

// A host name as DNS writes it: letters, digits, '-' and '.'.
bool valid_host_name(std::string_view name) {
    if (name.size() > 253) return false;
    for (const char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '.') return false;
    return true;
}

// OSC 7: "file://host/path". A URL of another scheme, a host name that is
// not one, or a path with controls in it is ignored.
void set_folder(host_state& host, std::string_view url) {
    constexpr std::string_view scheme = "file://";
    if (url.size() < scheme.size() || url.substr(0, scheme.size()) != scheme) return;
    url.remove_prefix(scheme.size());
    const auto slash = url.find('/');
    if (slash == url.npos) return;
    const std::string_view name = url.substr(0, slash);
    if (!valid_host_name(name)) return;
    const std::optional<std::string> path = percent_decoded(url.substr(slash));
    if (!path || path->size() > 4096) return;
    host.folder = *path;
}

// OSC 8: "params;uri"; the params are "key=value" pairs split by ':', of
// which only "id" means something.
void set_link(terminal_screen& screen, std::string_view data) {
    const auto semicolon = data.find(';');
    if (semicolon == data.npos) return;
    std::string_view params = data.substr(0, semicolon);
    const std::string_view uri = data.substr(semicolon + 1);
    std::string_view key;
    while (!params.empty()) {
        const auto colon = params.find(':');
        const std::string_view param = params.substr(0, colon);
        if (param.starts_with("id=")) key = param.substr(3);
        params = colon == params.npos ? std::string_view{} : params.substr(colon + 1);
    }
    screen.open_link(uri, key);
}

// OSC 52: "selection;base64". A query ("?") is never answered: the
// clipboard is the user's, not the host's to read.
void write_clipboard(host_state& host, std::string_view data) {
    if (!host.clipboard_writes) return;
    const auto semicolon = data.find(';');
    if (semicolon == data.npos) return;
    const std::string_view text = data.substr(semicolon + 1);
    if (text == "?") return;
    if (std::optional<std::string> decoded = platform::base64_decode(text))
        host.clipboard = std::move(*decoded);
}

} // namespace

void vt_parser::os_command(std::string_view data, std::string_view terminator) {
    host_state& host = screen_.host;
    const int code = leading_number(data);
    switch (code) {
    case 0:
    case 1:
    case 2: host.set_title(title_text(data)); break;
    case 4: {
        // Pairs of index and colour, each a query ("?") or a new colour.
        while (!data.empty()) {
            const std::string_view index_text = next_field(data);
            const std::string_view spec = next_field(data);
            int index = -1;
            std::from_chars(index_text.data(), index_text.data() + index_text.size(), index);
            if (index < 0 || index > 255) return;
            if (spec == "?") {
                reply("\x1b]4;" + std::to_string(index) + ';' +
                      x11_color_text(host.colors.palette(index)) + std::string(terminator));
            } else if (const std::optional<colorref> color = parse_x11_color(spec)) {
                host.colors.set_palette(index, *color);
                host.changes |= host_state::color_change;
            }
        }
        break;
    }
    case 7: set_folder(host, data); break;
    case 8: set_link(screen_, data); break;
    case 10:
    case 11:
    case 12:
        // Each further field names the next colour: "10;?;?" asks for two.
        for (int which = code - 10; which <= color_table::cursor && !data.empty(); ++which) {
            const std::string_view spec = next_field(data);
            if (spec == "?") {
                reply("\x1b]" + std::to_string(10 + which) + ';' +
                      x11_color_text(host.colors.special_color(which)) + std::string(terminator));
            } else if (const std::optional<colorref> color = parse_x11_color(spec)) {
                host.colors.set_special(which, *color);
                host.changes |= host_state::color_change;
            }
        }
        break;
    case 52: write_clipboard(host, data); break;
    case 104:
        if (data.empty()) host.colors.reset_palette();
        while (!data.empty()) {
            const std::string_view index_text = next_field(data);
            int index = -1;
            std::from_chars(index_text.data(), index_text.data() + index_text.size(), index);
            if (index >= 0 && index <= 255) host.colors.reset_palette(index);
        }
        host.changes |= host_state::color_change;
        break;
    case 110:
    case 111:
    case 112:
        host.colors.reset_special(code - 110);
        host.changes |= host_state::color_change;
        break;
    default: break;
    }
}

// CSI t: of the window operations only the title stack is kept; nothing is
// reported (a host reading back a title could make the user type it).
void vt_parser::window_operation(const csi_params& s) {
    if (s.marker() != 0 || s.intermediate() == ' ') return; // title modes, DECSWBV
    switch (s.pair(0).first) {
    case 22: screen_.host.push_title(); break;
    case 23: screen_.host.pop_title(); break;
    default: break;
    }
}
