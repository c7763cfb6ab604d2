#pragma once
// The one place that turns screen cells into pixels. It receives copies of
// the rows (text runs), never the screen itself, so the view can paint from
// its snapshot without the screen lock and printing can reuse it.

#include "terminal/color_scheme.h"
#include "terminal/screen_snapshot.h"

#include <QColor>
#include <QFont>
#include <array>
#include <optional>
#include <vector>

class QPainter;

struct terminal_palette {
    QColor foreground;
    QColor background;
    bool override_colors = false; // DECSCNM set: SGR colours are ignored
    bool ansi_colors = true;
    bool bold_as_bright = true; // bold text in colours 0-7 takes their bright forms 8-15
    ansi_palette palette{};
    // Colours 16-255 the host changed for this tab (OSC 4); 0-15 are in `palette`.
    std::array<std::optional<colorref>, 256> indexed_changes{};
};

// The cell grid: cell (col, row) starts at margin + col * char_width,
// margin + row * line_height. The view, the painter, the caret and the
// mouse all place cells by it.
struct terminal_metrics {
    int margin = 0;
    int char_width = 1; // the font's advance, rounded to whole pixels
    int char_height = 1;
    int line_height = 1;

    int cell_x(int col) const { return margin + col * char_width; }
    int row_y(int row) const { return margin + row * line_height; }
};

QColor qcolor_of(colorref value);

// The palette a session paints with: its scheme colours, or black on white
// while the host has reverse video set (reverse_video 1).
terminal_palette make_palette(const terminal_settings& settings, int reverse_video);

// Paints `rows` (row 0 at the top) on the cell grid: every glyph at its
// cell's x, a double-width one across its two cells, from a fallback font
// when the session font lacks it. Rows whose rectangle misses `clip` are
// skipped. `blink_phase` even hides blinking text. Returns true when any
// painted run blinks.
bool paint_rows(QPainter& painter, const std::vector<painted_row>& rows, const QRect& clip,
                const QFont& font, const terminal_metrics& metrics, const terminal_palette& colors,
                int blink_phase);
