#pragma once
// The colours a host may ask for and change with OSC 4, 10, 11 and 12: the
// session's scheme, with the host's changes over it for this tab only.

#include "color_scheme.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

class color_table {
  public:
    // The colours OSC 10, 11 and 12 name, in that order.
    enum special : int { foreground = 0, background = 1, cursor = 2 };

    // The scheme the host's changes apply over; the cursor shows in the
    // foreground colour.
    void set_scheme(colorref fg, colorref bg, const ansi_palette& palette);

    colorref palette(int index) const; // 0-255
    colorref special_color(int which) const;
    // The 16 palette entries as they show now.
    ansi_palette ansi() const;
    // The host's colour for a palette entry; nothing where it set none.
    std::optional<colorref> palette_change(int index) const { return palette_changes_[index]; }

    void set_palette(int index, colorref color) { palette_changes_[index] = color; }
    void reset_palette(int index) { palette_changes_[index].reset(); }
    void reset_palette() { palette_changes_.fill(std::nullopt); }
    void set_special(int which, colorref color) { special_changes_[which] = color; }
    void reset_special(int which) { special_changes_[which].reset(); }
    bool changed() const;

  private:
    std::array<colorref, 256> palette_{};
    std::array<colorref, 3> special_{};
    std::array<std::optional<colorref>, 256> palette_changes_;
    std::array<std::optional<colorref>, 3> special_changes_;
};

// An X11 colour as xterm takes it: "rgb:r/g/b" with one to
// four hexadecimal digits per component, or "#rgb", "#rrggbb",
// "#rrrgggbbb", "#rrrrggggbbbb". Names are not known.
std::optional<colorref> parse_x11_color(std::string_view text);
// "rgb:rrrr/gggg/bbbb", the form xterm answers a query with.
std::string x11_color_text(colorref color);
