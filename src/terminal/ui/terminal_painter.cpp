#include "terminal_painter.h"

#include "terminal/resolve_color.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QString>

QColor qcolor_of(colorref value) {
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

terminal_palette make_palette(const terminal_settings& settings, int reverse_video) {
    terminal_palette colors;
    colors.ansi_colors = settings.ansi_colors;
    colors.bold_as_bright = settings.bold_as_bright;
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

std::optional<colorref> color_of(color_spec spec, const terminal_palette& colors) {
    if (spec.kind == color_indexed && colors.indexed_changes[spec.value[0]])
        return colors.indexed_changes[spec.value[0]];
    return resolve_color(spec, colors.palette);
}

run_colors colors_of(const text_run& run, const terminal_palette& colors) {
    run_colors out{colors.foreground, colors.background};
    if (!colors.override_colors && colors.ansi_colors) {
        color_spec fg = run.fg;
        const bool normal = fg.kind >= color_palette && fg.kind < color_palette + 8;
        if ((run.flags & flag_bold) && colors.bold_as_bright && normal)
            fg = color_spec::palette(fg.kind - color_palette + 8);
        if (auto c = color_of(fg, colors)) out.fg = qcolor_of(*c);
        if (auto c = color_of(run.bg, colors)) out.bg = qcolor_of(*c);
    }
    if (run.flags & flag_reverse) std::swap(out.fg, out.bg);
    if (run.flags & flag_faint) {
        // Half way to the background, so faint text stays readable on any scheme.
        out.fg = QColor((out.fg.red() + out.bg.red()) / 2, (out.fg.green() + out.bg.green()) / 2,
                        (out.fg.blue() + out.bg.blue()) / 2);
    }
    return out;
}

// The session font in its two slants, with the glyph lookups of each.
struct face {
    QFont font;
    QRawFont raw;
};

// The length of a cell's base character when its marks are to be drawn
// apart from it; 0 when the cell is drawn as one piece of text. When the
// session font has every character, it places the marks itself; a base from
// another font (a CJK character, say) would get them after it instead, on
// the next cell. Emoji sequences (ZWJ, variation selectors) stay whole, so
// they keep their picture.
std::size_t base_with_marks_apart(const QRawFont& raw, std::u16string_view cluster) {
    const QString text = QString::fromUtf16(cluster.data(), static_cast<qsizetype>(cluster.size()));
    std::size_t base = 0;
    bool all_in_font = true;
    for (qsizetype at = 0; at < text.size();) {
        const char32_t c = text.at(at).isHighSurrogate() && at + 1 < text.size()
                               ? QChar::surrogateToUcs4(text.at(at), text.at(at + 1))
                               : text.at(at).unicode();
        const qsizetype units = c > 0xFFFF ? 2 : 1;
        if (c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0100 && c <= 0xE01EF)) return 0;
        if (at == 0) base = static_cast<std::size_t>(units);
        all_in_font &= raw.supportsCharacter(c);
        at += units;
    }
    return all_in_font ? 0 : base;
}

// Draws the glyphs of one run, each at its cell. Characters the session
// font has become one glyph run; the rest (other scripts, emoji, combining
// marks) are drawn one cell at a time by QPainter, which finds a font that
// has them.
void draw_run_text(QPainter& painter, const text_run& run, const face& f, int x, int baseline,
                   int char_width) {
    QList<quint32> glyphs;
    QList<QPointF> positions;
    glyphs.reserve(static_cast<qsizetype>(run.text.size()));
    positions.reserve(static_cast<qsizetype>(run.text.size()));
    const auto units = run.text.size();
    for (std::size_t i = 0; i < units;) {
        std::size_t end = i + 1;
        while (end < units && run.columns[end] == run.columns[i])
            ++end;
        const int cell_x = x + run.columns[i] * char_width;
        const QChar ch(run.text[i]);
        quint32 glyph = 0;
        int count = 1;
        if (end == i + 1 && !ch.isSurrogate() && ch != QLatin1Char(' '))
            f.raw.glyphIndexesForChars(&ch, 1, &glyph, &count);
        if (glyph != 0) {
            glyphs.push_back(glyph);
            positions.push_back(QPointF(cell_x, baseline));
        } else if (ch != QLatin1Char(' ') || end > i + 1) {
            const std::u16string_view cluster(run.text.data() + i, end - i);
            const std::size_t base = end > i + 1 ? base_with_marks_apart(f.raw, cluster) : 0;
            const auto text = [&](std::size_t from, std::size_t count) {
                return QString::fromUtf16(cluster.data() + from, static_cast<qsizetype>(count));
            };
            if (base == 0) {
                painter.drawText(QPoint(cell_x, baseline), text(0, cluster.size()));
            } else {
                // The marks' ink centred on the character's cells.
                painter.drawText(QPoint(cell_x, baseline), text(0, base));
                const QString marks = text(base, cluster.size() - base);
                const int cells = (end < units ? run.columns[end] : run.length) - run.columns[i];
                const QRectF ink = QFontMetricsF(painter.font()).boundingRect(marks);
                painter.drawText(
                    QPointF(cell_x + cells * char_width / 2.0 - ink.center().x(), baseline), marks);
            }
        }
        i = end;
    }
    if (glyphs.isEmpty()) return;
    QGlyphRun glyph_run;
    glyph_run.setRawFont(f.raw);
    glyph_run.setGlyphIndexes(glyphs);
    glyph_run.setPositions(positions);
    painter.drawGlyphRun(QPointF(0, 0), glyph_run);
}

// Underlines and the strike-out line span the run's cells exactly.
void draw_decorations(QPainter& painter, const text_run& run, const QFontMetrics& measure, int x,
                      int baseline, int width, const QColor& color) {
    const int thickness = std::max(1, measure.lineWidth());
    auto line_at = [&](int y) { painter.fillRect(QRect(x, y, width, thickness), color); };
    if (run.flags & (flag_underline | flag_double_underline))
        line_at(baseline + measure.underlinePos());
    if (run.flags & flag_double_underline)
        line_at(baseline + measure.underlinePos() + 2 * thickness);
    if (run.flags & flag_crossed_out) line_at(baseline - measure.strikeOutPos());
}

} // namespace

bool paint_rows(QPainter& painter, const std::vector<painted_row>& rows, const QRect& clip,
                const QFont& font, const terminal_metrics& metrics, const terminal_palette& colors,
                int blink_phase) {
    QFont italic = font;
    italic.setItalic(true);
    const face upright{font, QRawFont::fromFont(font)};
    const face slanted{italic, QRawFont::fromFont(italic)};
    const QFontMetrics measure(font);
    const int text_shift = (metrics.line_height - metrics.char_height) / 2;
    bool blinks = false;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const int y = metrics.row_y(static_cast<int>(r));
        if (y > clip.bottom() || y + metrics.line_height <= clip.top()) {
            for (const text_run& run : rows[r])
                blinks |= (run.flags & flag_blink) != 0;
            continue;
        }
        const int baseline = y + text_shift + measure.ascent();
        int col = 0;
        for (const text_run& run : rows[r]) {
            const int x = metrics.cell_x(col);
            const int width = run.length * metrics.char_width;
            col += run.length;
            const run_colors c = colors_of(run, colors);
            if (c.bg != colors.background)
                painter.fillRect(QRect(x, y, width, metrics.line_height), c.bg);
            const bool blink = (run.flags & flag_blink) != 0;
            blinks |= blink;
            if (run.blank || (blink && blink_phase % 2 == 0) || (run.flags & flag_hidden)) continue;
            const face& f = (run.flags & flag_italic) ? slanted : upright;
            painter.setFont(f.font);
            painter.setPen(c.fg);
            draw_run_text(painter, run, f, x, baseline, metrics.char_width);
            // Bold is the same glyphs once more, one pixel to the right:
            // every glyph keeps its cell whatever the bold face's widths.
            if (run.flags & flag_bold)
                draw_run_text(painter, run, f, x + 1, baseline, metrics.char_width);
            draw_decorations(painter, run, measure, x, baseline, width, c.fg);
        }
    }
    return blinks;
}
