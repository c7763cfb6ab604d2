#include "beside_xterm.h"

#include "support/echo_of.h"
#include "terminal/terminal_session.h"
#include "terminal/ui/terminal_painter.h"
#include "terminal/ui/terminal_view.h"

#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <vector>

namespace {

// The size scripts/record-capture records at.
constexpr int rows = 25;
constexpr int cols = 80;

void complain(const QString& capture, const char* what) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(capture), what);
}

// What xterm is given to draw as the view does.
struct view_look {
    QString family;
    int points = 0;
    int margin = 0;
};

// The text area of a view of exactly rows x cols cells, grabbed after the
// whole capture has been played and painted.
QImage vantrel_picture(const host_record& host, file_logger& logger, const QString& capture,
                       view_look& look) {
    CTerminalView view(host, logger);
    const terminal_metrics& m = view.metrics();
    look = {QFontInfo(view.terminal_font()).family(), view.font_points(), m.margin};
    const QSize text(2 * m.margin + cols * m.char_width, 2 * m.margin + rows * m.line_height);
    const auto* bar = view.findChild<QScrollBar*>();
    view.resize(text.width() + (bar ? bar->sizeHint().width() : 0), text.height());
    view.show();
    if (!QTest::qWaitForWindowExposed(&view) || view.view_rows() != rows ||
        view.view_cols() != cols) {
        complain(capture, "the terminal view did not get 80 x 25 cells");
        return {};
    }
    view.start();
    const auto played = [&view] {
        const echo* replay = test_support::echo_of(view);
        return view.connected() && replay && !replay->replaying();
    };
    if (!QTest::qWaitFor(played, 20000)) {
        complain(capture, "the terminal view did not play the capture to the end");
        return {};
    }
    view.refresh_now();
    QTest::qWait(200);
    return view.grab(QRect(QPoint(0, 0), text)).toImage();
}

// xterm in the view's font, colours and margin, showing the capture's bytes.
QStringList xterm_arguments(const host_record& host, const view_look& look) {
    const terminal_settings& t = host.terminal;
    QStringList arguments{QStringLiteral("-geometry"),
                          QStringLiteral("%1x%2+0+0").arg(cols).arg(rows),
                          QStringLiteral("-b"),
                          QString::number(look.margin),
                          QStringLiteral("-u8"),
                          QStringLiteral("-fa"),
                          look.family,
                          QStringLiteral("-fs"),
                          QString::number(look.points),
                          QStringLiteral("-fg"),
                          qcolor_of(t.foreground).name(),
                          QStringLiteral("-bg"),
                          qcolor_of(t.background).name()};
    for (std::size_t i = 0; i < t.palette.size(); ++i)
        arguments
            << QStringLiteral("-xrm")
            << QStringLiteral("*VT100.color%1: %2").arg(i).arg(qcolor_of(t.palette[i]).name());
    return arguments;
}

// xterm showing `bytes`; its window is grabbed once the shell inside has
// written everything and xterm has had time to paint it. The terminal does
// not echo xterm's answers to the program's queries, which nobody reads.
QImage xterm_picture(const host_record& host, const view_look& look, const QString& bytes,
                     const QString& capture) {
    QTemporaryDir dir;
    const QString ready = dir.filePath(QStringLiteral("window"));
    QProcess xterm;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    xterm.setProcessEnvironment(environment);
    xterm.setProcessChannelMode(QProcess::ForwardedChannels);
    xterm.start(QStringLiteral("xterm"),
                xterm_arguments(host, look)
                    << QStringLiteral("-e") << QStringLiteral("sh") << QStringLiteral("-c")
                    << QStringLiteral("stty -echo; cat \"$1\"; echo \"$WINDOWID\" > \"$2.part\"; "
                                      "mv \"$2.part\" \"$2\"; exec sleep 600")
                    << QStringLiteral("sh") << bytes << ready);
    if (!xterm.waitForStarted(10000)) {
        complain(capture, "could not start xterm");
        return {};
    }
    QImage picture;
    if (QTest::qWaitFor([&] { return QFileInfo::exists(ready); }, 20000)) {
        QTest::qWait(1000);
        QFile window(ready);
        if (window.open(QIODevice::ReadOnly)) {
            const WId id = window.readAll().trimmed().toULongLong();
            picture = QGuiApplication::primaryScreen()->grabWindow(id).toImage();
        }
    }
    if (picture.isNull()) complain(capture, "xterm did not show the capture");
    xterm.kill();
    xterm.waitForFinished(10000);
    return picture;
}

const QByteArray marker(terminal_session::capture_marker.data(),
                        static_cast<qsizetype>(terminal_session::capture_marker.size()));

// Where the last of `sequences` starts in `bytes`; -1 for none.
qsizetype last_of(const QByteArray& bytes, std::initializer_list<const char*> sequences) {
    qsizetype last = -1;
    for (const char* sequence : sequences)
        last = std::max(last, bytes.lastIndexOf(sequence));
    return last;
}

// The chunks of a capture, up to the one in which the program leaves the
// alternate screen for the last time: a full-screen program's last screen,
// not the shell it returns to.
std::vector<QByteArray> shown_chunks(const QByteArray& capture) {
    std::vector<QByteArray> chunks;
    for (qsizetype from = capture.startsWith(marker) ? marker.size() : 0; from <= capture.size();) {
        qsizetype end = capture.indexOf(marker, from);
        if (end < 0) end = capture.size();
        chunks.push_back(capture.mid(from, end - from));
        from = end + marker.size();
    }
    for (auto chunk = chunks.rbegin(); chunk != chunks.rend(); ++chunk) {
        const qsizetype leave = last_of(*chunk, {"\x1b[?1049l", "\x1b[?1047l", "\x1b[?47l"});
        const qsizetype enter = last_of(*chunk, {"\x1b[?1049h", "\x1b[?1047h", "\x1b[?47h"});
        if (leave > enter) chunks.erase(std::prev(chunk.base()), chunks.end());
        if (leave != enter) break; // both -1: neither happens in this chunk
    }
    return chunks;
}

// Writes `bytes` to `path`; false when it could not.
bool write_file(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// `pictures` in a row on white, each under its caption.
QImage side_by_side(const std::vector<std::pair<QString, QImage>>& pictures) {
    constexpr int gap = 16;
    const QFontMetrics measure(QGuiApplication::font());
    const int caption = measure.height() + 8;
    QSize size(gap, 0);
    for (const auto& [name, picture] : pictures) {
        size.rwidth() += picture.width() + gap;
        size.rheight() = std::max(size.height(), caption + picture.height() + gap);
    }
    QImage canvas(size, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.setPen(Qt::black);
    int x = gap;
    for (const auto& [name, picture] : pictures) {
        painter.drawText(QRect(x, 0, picture.width(), caption), Qt::AlignCenter, name);
        painter.drawImage(x, caption, picture);
        x += picture.width() + gap;
    }
    return canvas;
}

// `picture` in an 8-bit palette, which keeps the file small: the 192
// colours it uses most, so that backgrounds and text stay exact, and a
// 4 x 4 x 4 cube for the few pixels of emoji and pictures.
QImage in_256_colours(const QImage& picture) {
    QHash<QRgb, int> uses;
    for (int y = 0; y < picture.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            ++uses[line[x]];
    }
    std::vector<std::pair<int, QRgb>> ranked;
    for (auto it = uses.cbegin(); it != uses.cend(); ++it)
        ranked.emplace_back(it.value(), it.key());
    std::sort(ranked.begin(), ranked.end(), std::greater<>());
    QList<QRgb> table;
    for (std::size_t i = 0; i < std::min<std::size_t>(ranked.size(), 192); ++i)
        table.push_back(ranked[i].second);
    for (int r = 0; r < 4; ++r)
        for (int g = 0; g < 4; ++g)
            for (int b = 0; b < 4; ++b)
                table.push_back(qRgb(r * 85, g * 85, b * 85));
    return picture.convertToFormat(QImage::Format_Indexed8, table, Qt::ThresholdDither);
}

} // namespace

QImage beside_xterm(host_record host, file_logger& logger, const QString& capture) {
    QFile file(capture);
    if (!file.open(QIODevice::ReadOnly)) {
        complain(capture, "no such recording");
        return {};
    }
    // The view replays the chunks as recorded; xterm gets the same bytes
    // without the markers.
    QByteArray chunked;
    QByteArray plain;
    for (const QByteArray& chunk : shown_chunks(file.readAll())) {
        chunked += marker + chunk;
        plain += chunk;
    }
    const QTemporaryDir dir;
    const QString replayed = dir.filePath(QStringLiteral("shown.cap"));
    const QString shown = dir.filePath(QStringLiteral("shown.txt"));
    if (!write_file(replayed, chunked) || !write_file(shown, plain)) {
        complain(capture, "could not copy the recording");
        return {};
    }
    host.name = QFileInfo(capture).completeBaseName().toStdString();
    // Debian's own fixed-pitch face, named, so that the pictures do not
    // change with the machine's choice of "monospace" (xterm sizes its
    // cells by the widest glyph of some faces, Noto Sans Mono's among them).
    host.terminal.font_name = "DejaVu Sans Mono";
    host.connection.kind = kind_echo;
    host.connection.echo.file = replayed.toStdString();
    // The view is gone before xterm opens, so nothing covers xterm's window.
    view_look look;
    const QImage vantrel = vantrel_picture(host, logger, capture, look);
    if (vantrel.isNull()) return {};
    const QImage xterm = xterm_picture(host, look, shown, capture);
    if (xterm.isNull()) return {};
    return in_256_colours(
        side_by_side({{QStringLiteral("Vantrel"), vantrel}, {QStringLiteral("xterm"), xterm}}));
}
