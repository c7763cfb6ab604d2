#include "terminal_painter.h"

#include "terminal/resolve_color.h"

#include <QFontMetrics>
#include <QPainter>
#include <QString>

QColor qcolor_of(colorref value) {
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

terminal_palette make_palette(const terminal_settings& settings, int reverse_video) {
    terminal_palette colors;
    colors.ansi_colors = settings.ansi_colors;
    colors.palette = settings.palette;
    // Reset after a set (a visual bell flashes so) is the scheme again, with
    // the host's colours: forcing white on black would lose them for the
    // rest of the session.
    colors.override_colors = reverse_video == 1;
    if (reverse_video == 1) {
        colors.foreground = Qt::black;
        colors.background = Qt::white;
    } else {
        colors.foreground = qcolor_of(settings.foreground);
        colors.background = qcolor_of(settings.background);
    }
    return colors;
}

namespace {

struct run_colors {
    QColor fg;
    QColor bg;
};

run_colors colors_of(const text_run& run, const terminal_palette& colors) {
    run_colors out{colors.foreground, colors.background};
    if (!colors.override_colors && colors.ansi_colors) {
        if (auto fg = resolve_color(run.fg, colors.palette)) out.fg = qcolor_of(*fg);
        if (auto bg = resolve_color(run.bg, colors.palette)) out.bg = qcolor_of(*bg);
    }
    if (run.flags & flag_reverse) std::swap(out.fg, out.bg);
    return out;
}

} // namespace

bool paint_rows(QPainter& painter, const std::vector<painted_row>& rows, const QRect& clip,
                const QFont& font, const terminal_metrics& metrics, const terminal_palette& colors,
                int blink_phase) {
    QFont underlined = font;
    underlined.setUnderline(true);
    const QFontMetrics measure(font);
    const int text_shift = (metrics.line_height - metrics.char_height) / 2;
    bool blinks = false;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const int y = metrics.margin + static_cast<int>(r) * metrics.line_height;
        if (y > clip.bottom() || y + metrics.line_height <= clip.top()) {
            for (const text_run& run : rows[r])
                blinks |= (run.flags & flag_blink) != 0;
            continue;
        }
        int x = metrics.margin;
        for (const text_run& run : rows[r]) {
            const QString text =
                QString::fromUtf16(run.text.data(), static_cast<qsizetype>(run.text.size()));
            const int width = measure.horizontalAdvance(text);
            const run_colors c = colors_of(run, colors);
            if (c.bg != colors.background)
                painter.fillRect(QRect(x, y, width, metrics.line_height), c.bg);
            const bool blink = (run.flags & flag_blink) != 0;
            blinks |= blink;
            if (!run.blank && !(blink && blink_phase % 2 == 0)) {
                painter.setFont((run.flags & flag_underline) ? underlined : font);
                painter.setPen(c.fg);
                const int baseline = y + text_shift + measure.ascent();
                painter.drawText(x, baseline, text);
                // Bold is the same glyphs once more, one pixel to the right:
                // the cell grid stays the same as with the regular face.
                if (run.flags & flag_bold) painter.drawText(x + 1, baseline, text);
            }
            x += width;
        }
    }
    return blinks;
}
