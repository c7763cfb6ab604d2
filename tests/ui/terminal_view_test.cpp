// The terminal view on echo sessions: typing, selection, paste, the pixels
// of a coloured line, reverse video, the state icon, the session commands
// of a tab with their confirmations, and printing, previewing and setting
// up the page on a machine without a printer.

#include "app/param_store.h"
#include "app/ui/document_templates.h"
#include "app/ui/main_frame.h"
#include "app/ui/profile.h"
#include "app/ui/qt_save_timer.h"
#include "base/ui/command_ids.h"
#include "base/ui/translator.h"
#include "platform/messages.h"
#include "session/ui/session_commands.h"
#include "support/echo_capture.h"
#include "support/echo_of.h"
#include "support/screen_rows.h"
#include "support/terminal_frame.h"
#include "terminal/byte_history.h"
#include "terminal/file_logger.h"
#include "terminal/receive_queue.h"
#include "terminal/terminal_session.h"
#include "terminal/ui/find_dlg.h"
#include "terminal/ui/hex_view.h"
#include "terminal/ui/log_dlg.h"
#include "terminal/ui/terminal_commands.h"
#include "terminal/ui/terminal_font.h"
#include "terminal/ui/terminal_print.h"
#include "terminal/ui/terminal_view.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPageSetupDialog>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QUrl>
#include <array>
#include <cstdlib>
#include <memory>

namespace {

using test_support::receive;

constexpr colorref red = 0x0000FF;
constexpr colorref bright_red = 0x5555FF; // what bold red text shows
constexpr colorref green = 0x00FF00;

using capture = test_support::echo_capture;

host_record echo_host(const std::string& file) {
    host_record host = test_support::echo_host(file);
    host.terminal.palette[1] = red;
    host.terminal.palette[2] = green;
    host.terminal.palette[9] = bright_red;
    return host;
}

std::string row_text(CTerminalView& view, int row) {
    const std::vector<std::u16string> rows = test_support::screen_rows(view.session());
    std::string text;
    for (const char16_t ch : rows.at(static_cast<std::size_t>(row)))
        text += ch < 0x80 ? char(ch) : '?';
    while (!text.empty() && (text.back() == ' ' || text.back() == '\0'))
        text.pop_back();
    return text;
}

// The first painted row with a selected (reversed) run, or -1.
int selected_row(const CTerminalView& view) {
    const std::vector<painted_row>& rows = view.painted_rows();
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (const text_run& run : rows[r])
            if (run.flags & flag_reverse) return static_cast<int>(r);
    return -1;
}

// Everything the view queued for the host so far.
std::string drain(CTerminalView& view) {
    std::string sent;
    std::array<char, 128> buffer{};
    while (const std::size_t n = view.session().input().GetSendData(buffer))
        sent.append(buffer.data(), n);
    return sent;
}

// A view shown on screen with its echo session played to the end.
struct view_fixture {
    explicit view_fixture(std::initializer_list<std::string> chunks,
                          terminal_view_options options = {}, QSize size = {640, 400})
        : file(chunks), view(echo_host(file.path()), logger, options) {
        view.resize(size);
        view.show();
        view.setFocus();
        view.activateWindow();
    }
    bool played() {
        const auto* replay = test_support::echo_of(view);
        return QTest::qWaitFor([&] { return view.connected() && replay && !replay->replaying(); });
    }
    // The centre of a cell of the visible screen.
    QPoint cell(int row, int col) const {
        const terminal_metrics& m = view.metrics();
        return {m.margin + col * m.char_width + m.char_width / 2,
                m.margin + row * m.line_height + m.line_height / 2};
    }
    void mouse(QEvent::Type type, QPoint at, Qt::MouseButtons held,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, view.mapToGlobal(at), button, held, modifiers);
        QApplication::sendEvent(&view, &event);
    }
    void double_click(QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, modifiers);
        mouse(QEvent::MouseButtonRelease, at, Qt::NoButton, modifiers);
        mouse(QEvent::MouseButtonDblClick, at, Qt::LeftButton, modifiers);
        mouse(QEvent::MouseButtonRelease, at, Qt::NoButton, modifiers);
    }

    QTemporaryDir dir;
    capture file;
    file_logger logger;
    CTerminalView view;
};

// A view size of `height` pixels with room for exactly `cols` columns.
QSize size_for_columns(const CTerminalView& view, int cols, int height) {
    const terminal_metrics& m = view.metrics();
    const int bar = view.findChild<QScrollBar*>()->sizeHint().width();
    return {2 * m.margin + cols * m.char_width + bar, height};
}

// The size of the screen as print_screen paints it, before it is scaled.
QSize printed_size(const CTerminalView& view) {
    const terminal_metrics& m = view.metrics();
    return {2 * m.margin + view.view_cols() * m.char_width,
            2 * m.margin + view.view_rows() * m.line_height};
}

// The size of the first image a PDF file holds; empty when the file is no
// PDF or holds no image.
QSize pdf_image_size(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray pdf = file.readAll();
    if (!pdf.startsWith("%PDF-")) return {};
    const QRegularExpressionMatch image =
        QRegularExpression(QStringLiteral("/Subtype /Image\\s+/Width (\\d+)\\s+/Height (\\d+)"))
            .match(QString::fromLatin1(pdf));
    return image.hasMatch() ? QSize(image.captured(1).toInt(), image.captured(2).toInt()) : QSize();
}

// Sets an environment variable for as long as it lives.
class scoped_env {
  public:
    scoped_env(const char* name, const QString& value)
        : name_(name), was_set_(qEnvironmentVariableIsSet(name)), former_(qgetenv(name)) {
        qputenv(name, value.toUtf8());
    }
    ~scoped_env() { was_set_ ? qputenv(name_, former_) : qunsetenv(name_); }
    scoped_env(const scoped_env&) = delete;
    scoped_env& operator=(const scoped_env&) = delete;

  private:
    const char* name_;
    bool was_set_;
    QByteArray former_;
};

// Answers the first modal dialog of type Dialog that opens while it lives.
template <typename Dialog> class modal_answer {
  public:
    explicit modal_answer(std::function<void(Dialog&)> answer) {
        QObject::connect(&poll_, &QTimer::timeout, [this, answer = std::move(answer)] {
            auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            poll_.stop();
            answered_ = true;
            answer(*dialog);
        });
        poll_.start(20);
    }
    bool answered() const { return answered_; }

  private:
    QTimer poll_;
    bool answered_ = false;
};

// A frame with the print commands, on a configuration and home folder of
// its own whose Documents folder takes the PDF files.
struct print_fixture : test_support::terminal_frame {
    print_fixture() {
        QDir(dir.path()).mkpath(QStringLiteral("Documents"));
        start({900, 600});
        bind_print_commands(*frame);
    }
    // A tab replaying `file` to its end.
    CTerminalView* open(const capture& file) {
        CTerminalView* view = open_played(echo_host(file.path()));
        if (view) view->refresh_now();
        return view;
    }

    scoped_env appdata{"APPDATA", dir.path()};
    scoped_env home{"HOME", dir.path()};
    scoped_env config_home{"XDG_CONFIG_HOME", dir.path()}; // no user-dirs.dirs of the user's
};

// The bounding box of the pixels of `image` that `wanted` picks.
template <typename Pick> QRect area_of(const QImage& image, QRect within, Pick wanted) {
    QRect area;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (wanted(image.pixel(x, y))) area |= QRect(x, y, 1, 1);
    return area;
}

// The pixels of `image` within `area` that come near `colour`, as the
// strokes of a scaled glyph do.
int count_near(const QImage& image, QRect area, QColor colour) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            count += std::abs(qRed(p) - colour.red()) + std::abs(qGreen(p) - colour.green()) +
                         std::abs(qBlue(p) - colour.blue()) <
                     60;
        }
    return count;
}

// The text updates assistive technology was told of, in order.
std::vector<QString> text_updates;
void record_text_update(QAccessibleEvent* event) {
    if (event->type() == QAccessible::TextUpdated)
        text_updates.push_back(static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted());
}

} // namespace

class terminal_view_test : public QObject {
    Q_OBJECT
  private slots:
    void typed_text_comes_back_from_an_echo_session() {
        view_fixture f({"Hello\r\n"});
        QVERIFY(f.view.start());
        QVERIFY(f.played());
        QCOMPARE(row_text(f.view, 0), std::string("Hello"));
        QTest::keyClicks(&f.view, "ls -l");
        QVERIFY(QTest::qWaitFor([&] { return row_text(f.view, 1) == "ls -l"; }));
        // The echoed ETX shows nothing; the echoed cursor-up moves the cursor
        // to the first row, where the next letter lands.
        QTest::keyClick(&f.view, Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(&f.view, Qt::Key_Up);
        QTest::keyClick(&f.view, 'z');
        QVERIFY2(QTest::qWaitFor([&] { return row_text(f.view, 0) == "Helloz"; }),
                 row_text(f.view, 0).c_str());
        QCOMPARE(row_text(f.view, 1), std::string("ls -l"));
    }

    // The hex view renders only what changed, yet always reads as the whole
    // history would: chunks that end inside a line, lines the bounded
    // history drops, and a burst larger than the history. Scrolled up, it
    // keeps the lines the user looks at; at the end, it follows.
    void hex_view_keeps_up_with_the_history() {
        byte_history history(64); // four lines
        CHexView hex(history);
        hex.resize(400, 60); // shorter than the lines, so it scrolls
        hex.show();
        const auto whole = [&] {
            QStringList lines;
            for (const std::string& line : history.lines().lines)
                lines << QString::fromStdString(line);
            return lines.join(QLatin1Char('\n'));
        };
        int next = 0;
        for (const int size : {0, 5, 11, 16, 1, 40, 23, 64, 200, 3}) {
            std::string chunk;
            for (int i = 0; i < size; ++i)
                chunk += static_cast<char>('a' + next++ % 26);
            history.append(chunk);
            hex.refresh_now();
            QCOMPARE(hex.toPlainText(), whole());
            QCOMPARE(hex.verticalScrollBar()->value(), hex.verticalScrollBar()->maximum());
        }
        hex.verticalScrollBar()->setValue(0);
        const QString top = hex.toPlainText().section(QLatin1Char('\n'), 0, 0);
        history.append(std::string(5, 'z')); // the last line grows; no line is dropped
        hex.refresh_now();
        QCOMPARE(hex.toPlainText(), whole());
        QCOMPARE(hex.verticalScrollBar()->value(), 0);
        QCOMPARE(hex.cursorForPosition(QPoint(2, 2)).block().text(), top);
    }

    // The hex view shows what came, bytes and text, over the terminal; keys
    // still reach the session, and switching back shows the terminal as it is.
    void hex_view_shows_the_received_bytes_and_gives_the_terminal_back() {
        view_fixture f({"Hi\x1b[1m!\r\n"});
        QVERIFY(f.view.start());
        QVERIFY(f.played());
        f.view.set_hex_view(true);
        QVERIFY(f.view.hex_view());
        auto* hex = f.view.findChild<QPlainTextEdit*>();
        QVERIFY(hex && hex->isVisible());
        QCOMPARE(hex->toPlainText(),
                 QStringLiteral("00000000  48 69 1b 5b 31 6d 21 0d  0a             "
                                "          |Hi.[1m!..|"));
        QTest::keyClicks(&f.view, "ab");
        QVERIFY(QTest::qWaitFor([&] { return hex->toPlainText().endsWith("|Hi.[1m!..ab|"); }));
        f.view.set_hex_view(false);
        QVERIFY(!f.view.hex_view() && !hex->isVisible());
        f.view.refresh_now();
        QCOMPARE(row_text(f.view, 1), std::string("ab"));
    }

    // Session Options on an open tab: the new encoding reads what follows.
    void a_new_encoding_applies_to_an_open_tab() {
        view_fixture f({"x"});
        f.view.document().host().terminal.code_page = 936; // GBK
        f.view.set_options({});
        receive(f.view, "\r\n\xd6\xd0\xce\xc4");
        QCOMPARE(test_support::screen_rows(f.view.session()).at(1).substr(0, 2),
                 std::u16string(u"\u4e2d\u6587"));
    }

    // No transport runs here: what the view queues stays in the queue.
    void mouse_reports_go_to_the_host_that_asked_for_them() {
        view_fixture f({"x"});
        receive(f.view, "\x1b[?1000h\x1b[?1006h");
        f.mouse(QEvent::MouseButtonPress, f.cell(0, 0), Qt::LeftButton);
        f.mouse(QEvent::MouseButtonRelease, f.cell(0, 0), Qt::NoButton);
        QCOMPARE(drain(f.view), std::string("\x1b[<0;1;1M\x1b[<0;1;1m"));
        QVERIFY(!f.view.can_copy()); // the click did not select

        // Both presses of a double click reach the host, and nothing is selected.
        f.double_click(f.cell(0, 1));
        QCOMPARE(drain(f.view), std::string("\x1b[<0;2;1M\x1b[<0;2;1m\x1b[<0;2;1M\x1b[<0;2;1m"));
        QVERIFY(!f.view.can_copy());

        QWheelEvent wheel(f.cell(2, 3), f.view.mapToGlobal(f.cell(2, 3)), {}, {0, -120},
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&f.view, &wheel);
        QCOMPARE(drain(f.view), std::string("\x1b[<65;4;3M"));

        // In the margin the click is the view's own.
        f.mouse(QEvent::MouseButtonPress, QPoint(0, 0), Qt::LeftButton);
        f.mouse(QEvent::MouseButtonRelease, QPoint(0, 0), Qt::NoButton);
        QCOMPARE(drain(f.view), std::string());

        // Normal tracking reports no drag; button-event tracking one per cell
        // reached, any-event tracking moves without a button as well.
        f.mouse(QEvent::MouseButtonPress, f.cell(0, 0), Qt::LeftButton);
        f.mouse(QEvent::MouseMove, f.cell(1, 4), Qt::LeftButton);
        f.mouse(QEvent::MouseButtonRelease, f.cell(1, 4), Qt::NoButton);
        QCOMPARE(drain(f.view), std::string("\x1b[<0;1;1M\x1b[<0;5;2m"));
        receive(f.view, "\x1b[?1002h");
        f.mouse(QEvent::MouseButtonPress, f.cell(0, 0), Qt::LeftButton);
        f.mouse(QEvent::MouseMove, f.cell(0, 0), Qt::LeftButton);
        f.mouse(QEvent::MouseMove, f.cell(1, 4), Qt::LeftButton);
        f.mouse(QEvent::MouseMove, f.cell(1, 4), Qt::LeftButton);
        f.mouse(QEvent::MouseMove, f.cell(2, 4), Qt::NoButton);
        f.mouse(QEvent::MouseButtonRelease, QPoint(0, 0), Qt::NoButton); // in the margin
        QCOMPARE(drain(f.view), std::string("\x1b[<0;1;1M\x1b[<32;5;2M\x1b[<0;1;1m"));
        receive(f.view, "\x1b[?1003h");
        f.mouse(QEvent::MouseMove, f.cell(2, 4), Qt::NoButton);
        QCOMPARE(drain(f.view), std::string("\x1b[<35;5;3M"));

        receive(f.view, "\x1b[?1000l");
        f.mouse(QEvent::MouseButtonPress, f.cell(0, 0), Qt::LeftButton);
        f.mouse(QEvent::MouseButtonRelease, f.cell(0, 0), Qt::NoButton);
        QCOMPARE(drain(f.view), std::string());
    }

    // The echo sends the keys back; the raw capture of received data shows them.
    void function_and_control_keys_are_encoded() {
        view_fixture f({"x"});
        QVERIFY(f.view.start());
        QVERIFY(f.played());
        const QString path = f.dir.filePath(QStringLiteral("keys.dat"));
        receive(f.view, "\033="); // the application keypad, before the capture starts
        QVERIFY(f.view.session().start_capture(f.logger, path.toStdString()));
        QTest::keyClick(&f.view, Qt::Key_F6);
        QTest::keyClick(&f.view, Qt::Key_Space, Qt::ControlModifier);
        QTest::keyClick(&f.view, Qt::Key_V, Qt::ControlModifier); // not Paste
        QTest::keyClick(&f.view, Qt::Key_Backspace);
        QTest::keyClick(&f.view, Qt::Key_Delete);
        QTest::keyClick(&f.view, Qt::Key_Left, Qt::ControlModifier);
        QTest::keyClick(&f.view, Qt::Key_Backtab, Qt::ShiftModifier);
        QTest::keyClick(&f.view, Qt::Key_F, Qt::AltModifier);
        QTest::keyClick(&f.view, Qt::Key_5, Qt::KeypadModifier);
        const QByteArray marker(terminal_session::capture_marker.data(),
                                qsizetype(terminal_session::capture_marker.size()));
        const QByteArray expected = QByteArray("\x1b[17~") + QByteArray(1, '\0') +
                                    "\x16\x7f\x1b[3~\x1b[1;5D\x1b[Z\x1b"
                                    "f\x1bOu";
        QByteArray received;
        QVERIFY2(QTest::qWaitFor([&] {
                     QFile file(path);
                     if (!file.open(QIODevice::ReadOnly)) return false;
                     received = file.readAll().replace(marker, QByteArray());
                     return received == expected;
                 }),
                 received.toHex().constData());
    }

    void output_waits_for_a_selection_and_brings_the_view_down() {
        view_fixture f({"x"});
        std::string lines;
        for (int i = 0; i < 100; ++i)
            lines += "line " + std::to_string(i) + "\r\n";
        receive(f.view, lines);
        const int bottom = f.view.scroll_position();
        QVERIFY(bottom > 0);
        QWheelEvent wheel(f.cell(2, 3), f.view.mapToGlobal(f.cell(2, 3)), {}, {0, 120},
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&f.view, &wheel);
        QCOMPARE(f.view.scroll_position(), bottom - 3);
        receive(f.view, "new");
        QCOMPARE(f.view.scroll_position(), bottom);

        screen_snapshot screen;
        f.view.session().snapshot(screen_snapshot::screen_top, 0, screen);
        const int row = screen.cursor_row;
        f.mouse(QEvent::MouseButtonPress, f.cell(0, 0), Qt::LeftButton);
        receive(f.view, " held");
        QCOMPARE(row_text(f.view, row), std::string("new"));
        f.mouse(QEvent::MouseButtonRelease, f.cell(0, 0), Qt::NoButton);
        QCOMPARE(row_text(f.view, row), std::string("new held"));
    }

    // A window too small to read leaves the screen's size alone and tells
    // nobody; a view that was never bigger keeps the size the screen began with.
    void a_too_small_window_keeps_the_screen_size() {
        view_fixture f({"x"});
        const screen_size full = f.view.size();
        QVERIFY(full.rows >= CTerminalView::min_rows && full.cols >= CTerminalView::min_cols);
        QSignalSpy told(&f.view, &CTerminalView::size_changed);
        for (const QSize tiny : {QSize(100, 400), QSize(640, 40), QSize(100, 40)}) {
            f.view.resize(tiny);
            QCOMPARE(f.view.size().rows, full.rows);
            QCOMPARE(f.view.size().cols, full.cols);
            QCOMPARE(f.view.view_rows(), int(full.rows));
            QCOMPARE(f.view.view_cols(), int(full.cols));
        }
        QCOMPARE(told.count(), 0);

        view_fixture small({"x"}, {}, {100, 40});
        QCOMPARE(int(small.view.size().rows), terminal_screen::default_rows);
        QCOMPARE(int(small.view.size().cols), terminal_screen::default_cols);
        QCOMPARE(small.view.view_cols(), terminal_screen::default_cols);
    }

    // However wide the window, the screen has no more columns than the
    // options allow; a new limit applies at once.
    void the_column_count_stops_at_the_maximum() {
        terminal_view_options options;
        options.max_columns = 30;
        view_fixture f({"x"}, options);
        f.view.resize(size_for_columns(f.view, 60, 300));
        QCOMPARE(f.view.view_cols(), 30);
        QCOMPARE(int(f.view.size().cols), 30);
        options.max_columns = 100;
        f.view.set_options(options);
        QCOMPARE(f.view.view_cols(), 60);
    }

    // A screen reader reads the painted rows, the caret and the selection,
    // and hears of new output a few times a second, however fast it comes.
    void assistive_technology_reads_the_screen() {
        view_fixture f({"hello   \r\nworld"});
        QVERIFY(f.view.start());
        QVERIFY(f.played());
        f.view.refresh_now();
        QAccessibleInterface* screen = QAccessible::queryAccessibleInterface(&f.view);
        QVERIFY(screen);
        QCOMPARE(screen->role(), QAccessible::Terminal);
        QAccessibleTextInterface* text = screen->textInterface();
        QVERIFY(text);
        QVERIFY(text->text(0, text->characterCount()).startsWith(QStringLiteral("hello\nworld\n")));
        QCOMPARE(text->cursorPosition(), 11); // after "world"
        QCOMPARE(text->selectionCount(), 0);

        text_updates.clear();
        terminal_text_notifier::set_sink(record_text_update);
        receive(f.view, "\r\nmore");
        QTRY_VERIFY(!text_updates.empty());
        QVERIFY(text_updates.back().contains(QStringLiteral("\nmore")));

        QTest::qWait(2 * terminal_text_notifier::interval_ms);
        text_updates.clear();
        for (int i = 0; i < 20; ++i) { // output for about half a second
            receive(f.view, "\r\nline " + std::to_string(i));
            QTest::qWait(25);
        }
        QTest::qWait(2 * terminal_text_notifier::interval_ms);
        terminal_text_notifier::set_sink(nullptr);
        QVERIFY2(text_updates.size() <= 4, "a flood of output is told in a few events");
        QVERIFY(text_updates.back().contains(QStringLiteral("line 19")));

        f.view.select_all();
        f.view.refresh_now();
        QCOMPARE(text->selectionCount(), 1);
        int start = -1, end = -1;
        text->selection(0, &start, &end);
        QCOMPARE(start, 0);
        QCOMPARE(end, text->characterCount());
    }

    void selection_by_drag_and_double_click_copies_the_text() {
        terminal_view_options options;
        options.select_copy = true;
        // 25 letters wrap in a view 20 columns wide; the copy joins them again.
        view_fixture f({"abcdefghijklmnopqrstuvwxy\r\nfoo_bar2 a.b\r\n"}, options);
        f.view.resize(size_for_columns(f.view, 20, 300));
        QCOMPARE(f.view.view_cols(), 20);
        QVERIFY(f.view.start());
        QVERIFY(f.played());
        QClipboard* clipboard = QGuiApplication::clipboard();

        clipboard->clear();
        f.mouse(QEvent::MouseButtonPress, f.cell(0, 0), Qt::LeftButton);
        QTest::qWait(120); // moves within 100 ms of the press select nothing
        f.mouse(QEvent::MouseMove, f.cell(1, 4), Qt::LeftButton);
        f.mouse(QEvent::MouseButtonRelease, f.cell(1, 4), Qt::NoButton);
        QCOMPARE(clipboard->text(), QStringLiteral("abcdefghijklmnopqrstuvwxy"));

        clipboard->clear();
        f.mouse(QEvent::MouseButtonPress, f.cell(0, 0), Qt::LeftButton);
        f.mouse(QEvent::MouseMove, f.cell(0, 6), Qt::LeftButton);
        f.mouse(QEvent::MouseButtonRelease, f.cell(0, 6), Qt::NoButton);
        QCOMPARE(clipboard->text(), QString());

        f.double_click(f.cell(2, 3));
        QCOMPARE(clipboard->text(), QStringLiteral("foo_bar2"));
        f.double_click(f.cell(2, 9));
        QCOMPARE(clipboard->text(), QStringLiteral("a"));
        f.double_click(f.cell(2, 9), Qt::ControlModifier);
        QCOMPARE(clipboard->text(), QStringLiteral("a.b"));
    }

    void paste_asks_from_the_configured_line_count() {
        terminal_view_options options;
        options.prompt_multiline_paste = true;
        view_fixture f({"\r\n"}, options);
        QVERIFY(f.view.start());
        QVERIFY(f.played());
        QStringList asked;
        bool answer = false;
        f.view.set_paste_question([&](const QString& text) {
            asked << text;
            return answer;
        });
        QGuiApplication::clipboard()->setText(QStringLiteral("one\r\ntwo\r\nthree"));

        options.paste_lines = 4;
        f.view.set_options(options);
        f.view.paste();
        QCOMPARE(asked.size(), 0);
        QVERIFY(QTest::qWaitFor([&] { return row_text(f.view, 1) == "one"; }));

        options.paste_lines = 3;
        f.view.set_options(options);
        f.view.paste();
        QCOMPARE(asked, QStringList{QStringLiteral("one\ntwo\nthree")});
        answer = true;
        QGuiApplication::clipboard()->setText(QStringLiteral("A\nB\nC"));
        f.view.paste();
        QCOMPARE(asked.size(), 2);
        QVERIFY2(QTest::qWaitFor([&] { return row_text(f.view, 3) == "      threeA"; }),
                 row_text(f.view, 3).c_str());

        // Disconnected, a paste goes nowhere, as typed keys do.
        f.view.transport()->stop();
        QGuiApplication::clipboard()->setText(QStringLiteral("late"));
        f.view.paste();
        QCOMPARE(drain(f.view), std::string());
    }

    // With bracketed paste set the host gets the text between the brackets,
    // without the ESC that could end them early; the echo brings back
    // exactly what was sent, which the raw capture records.
    void bracketed_paste_round_trip() {
        QTemporaryDir dir;
        const std::string raw = dir.filePath(QStringLiteral("raw.dat")).toStdString();
        {
            view_fixture f({"\033[?2004h"});
            QVERIFY(f.view.start());
            QVERIFY(f.played());
            QVERIFY(f.view.session().start_capture(f.logger, raw));
            QGuiApplication::clipboard()->setText(QStringLiteral("x\033[201~y"));
            f.view.paste();
            QVERIFY(QTest::qWaitFor([&] { return row_text(f.view, 0) == "x[201~y"; }));
        }
        QFile file(QString::fromStdString(raw));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray bytes = file.readAll();
        bytes.replace(QByteArray(terminal_session::capture_marker.data(),
                                 qsizetype(terminal_session::capture_marker.size())),
                      QByteArray());
        QCOMPARE(bytes, QByteArray("\033[200~x[201~y\033[201~"));
    }

    // Ctrl+click opens a link of a scheme that may open; any other is
    // refused with a word in the status bar. The link under the pointer is
    // underlined.
    void links_open_on_ctrl_click_only() {
        view_fixture f({"\033]8;;https://example.org/\agood\033]8;;\a "
                        "\033]8;;javascript:alert(1)\abad\033]8;;\a"});
        QVERIFY(f.view.start());
        QVERIFY(f.played());
        QList<QUrl> opened;
        f.view.set_link_opener([&](const QUrl& url) { opened << url; });
        QSignalSpy refused(&f.view, &CTerminalView::status_message);
        QCOMPARE(f.view.link_at(f.cell(0, 1)), QStringLiteral("https://example.org/"));
        QCOMPARE(f.view.link_at(f.cell(0, 4)), QString());

        f.mouse(QEvent::MouseButtonPress, f.cell(0, 1), Qt::LeftButton);
        f.mouse(QEvent::MouseButtonRelease, f.cell(0, 1), Qt::NoButton);
        QVERIFY(opened.isEmpty()); // a plain click selects, as ever
        f.mouse(QEvent::MouseButtonPress, f.cell(0, 1), Qt::LeftButton, Qt::ControlModifier);
        f.mouse(QEvent::MouseButtonRelease, f.cell(0, 1), Qt::NoButton, Qt::ControlModifier);
        QCOMPARE(opened, QList<QUrl>{QUrl(QStringLiteral("https://example.org/"))});
        f.mouse(QEvent::MouseButtonPress, f.cell(0, 6), Qt::LeftButton, Qt::ControlModifier);
        QCOMPARE(opened.size(), 1);
        QCOMPARE(refused.size(), 1);
        QVERIFY(refused.first().first().toString().contains(QStringLiteral("javascript:")));

        f.mouse(QEvent::MouseMove, f.cell(0, 2), Qt::NoButton);
        const painted_row& row = f.view.painted_rows().at(0);
        QVERIFY(row.at(0).flags & flag_underline);    // "good"
        QVERIFY(!(row.at(2).flags & flag_underline)); // "bad"
    }

    // A synchronized update is shown once complete; until then the last
    // complete picture stays.
    void synchronized_output_paints_when_complete() {
        view_fixture f({"before"});
        QVERIFY(f.view.start());
        QVERIFY(f.played());
        f.view.refresh_now();
        QCOMPARE(text_of(f.view.painted_rows().at(0)), std::u16string(u"before"));
        receive(f.view, "\033[?2026h\r\033[Kafter");
        f.view.refresh_now();
        QCOMPARE(text_of(f.view.painted_rows().at(0)), std::u16string(u"before"));
        receive(f.view, "\033[?2026l");
        f.view.refresh_now();
        QCOMPARE(text_of(f.view.painted_rows().at(0)), std::u16string(u"after"));
    }

    // Colours the host changes show in this tab only.
    void host_colors_paint_this_tab() {
        view_fixture f({"x"});
        QVERIFY(f.view.start());
        QVERIFY(f.played());
        receive(f.view, "\033]11;#102030\a\033]4;1;#405060;196;#010203\a");
        QCOMPARE(f.view.colors().background, QColor(0x10, 0x20, 0x30));
        QCOMPARE(f.view.colors().palette[1], colorref{0x605040});
        QCOMPARE(f.view.colors().indexed_changes[196], std::optional<colorref>(0x030201));
        receive(f.view, "\033]111\a\033]104\a");
        QCOMPARE(f.view.colors().background, QColor(Qt::black));
        QCOMPARE(f.view.colors().palette[1], red);
        QVERIFY(!f.view.colors().indexed_changes[196]);
    }

    // With the focus the caret is a solid block; without it, it stays in
    // sight as an outline in the text colour, as xterm draws it.
    void an_unfocused_view_outlines_its_caret() {
        view_fixture f({"ab"});
        QVERIFY(f.view.start());
        QVERIFY(f.played());
        f.view.refresh_now();
        const QRect caret =
            static_cast<const QWidget&>(f.view).inputMethodQuery(Qt::ImCursorRectangle).toRect();
        QCOMPARE(caret.left(), f.view.metrics().cell_x(2));
        const QColor background = f.view.colors().background;
        if (f.view.hasFocus())
            QVERIFY(f.view.grab().toImage().pixelColor(caret.center()) != background);
        f.view.clearFocus();
        QVERIFY(!f.view.hasFocus());
        const QImage image = f.view.grab().toImage();
        QCOMPARE(image.pixelColor(caret.topLeft()), f.view.colors().foreground);
        QCOMPARE(image.pixelColor(caret.bottomRight()), f.view.colors().foreground);
        QCOMPARE(image.pixelColor(caret.center()), background);
    }

    // A chosen face is kept when its letters share one width, whatever it
    // says of itself; a proportional or missing one gives way to the
    // system's fixed-pitch face.
    void a_face_whose_letters_differ_in_width_gives_way() {
        const QString fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
        const struct {
            const char* chosen;
            QString used;
        } cases[] = {
            {"DejaVu Sans Mono", QStringLiteral("DejaVu Sans Mono")},
            {"DejaVu Sans", fixed},
            {"Lucida Console", fixed},
            {"", fixed},
        };
        for (const auto& c : cases) {
            const QFont font = terminal_font(c.chosen, 11);
            QCOMPARE(font.family(), c.used);
            QCOMPARE(font.pointSize(), 11);
            QVERIFY(letters_share_one_width(font));
        }
    }

    // A reversed bold red run paints its cells red; reverse video turns
    // the whole screen, SGR colours included, black on white, and back.
    // In the default font, the ink of every glyph of a 120-column row stays
    // in its own cell, an ideograph's and its mark's in its two cells, and the caret sits
    // on the cell the screen says. Neighbours alternate red and green, so a
    // glyph that strays shows as its colour in the wrong cell.
    void every_glyph_is_drawn_in_its_own_cell() {
        const std::string letters =
            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
        std::string row;
        for (int i = 0; i < 120; ++i)
            row += (i % 2 ? "\x1b[32m" : "\x1b[31m") + letters.substr(i % letters.size(), 1);
        // Two of them carry a combining mark, which the CJK face does not have.
        const char* const wide[] = {"\xe4\xb8\xad\xcc\x81", "\xe6\x96\x87", "\xe5\xad\x97\xcc\x88",
                                    "\xe7\xac\xa6"};
        std::string ideographs;
        for (int i = 0; i < 4; ++i)
            ideographs += (i % 2 ? "\x1b[32m" : "\x1b[31m") + std::string(wide[i]);
        view_fixture f({row + "\r\n" + ideographs + "\x1b[3;101H"});
        QVERIFY(letters_share_one_width(f.view.terminal_font()));
        f.view.resize(size_for_columns(f.view, 124, 200));
        QVERIFY(f.view.start());
        QVERIFY(f.played());
        f.view.refresh_now();
        QCOMPARE(f.view.view_cols(), 124);
        const QImage image = f.view.grab().toImage();
        const terminal_metrics& m = f.view.metrics();

        // Row 0: cell c is red when c is even, green when odd. Row 1: cells
        // 0-1 and 4-5 red, 2-3 and 6-7 green.
        for (int r = 0; r < 2; ++r) {
            const int span = r == 0 ? 1 : 2;
            const int cells = r == 0 ? 120 : 8;
            std::vector<int> ink(static_cast<std::size_t>(cells / span), 0);
            for (int y = m.row_y(r); y < m.row_y(r + 1); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const QColor p = image.pixelColor(x, y);
                    const bool is_red = p.red() > 60 && p.green() < 30;
                    const bool is_green = p.green() > 60 && p.red() < 30;
                    if (!is_red && !is_green) continue;
                    const int glyph = (x - m.margin) / m.char_width / span;
                    QVERIFY2(
                        x >= m.margin && glyph < cells / span,
                        qPrintable(
                            QStringLiteral("ink outside the text at x %1 row %2").arg(x).arg(r)));
                    QVERIFY2(is_red == (glyph % 2 == 0),
                             qPrintable(QStringLiteral("glyph %1 of row %2 has ink at x %3")
                                            .arg(glyph)
                                            .arg(r)
                                            .arg(x)));
                    ++ink[static_cast<std::size_t>(glyph)];
                }
            }
            for (std::size_t g = 0; g < ink.size(); ++g)
                QVERIFY2(ink[g] > 0, qPrintable(QStringLiteral("no ink for glyph %1").arg(g)));
        }

        QCOMPARE(f.view.painted_cursor(), QPoint(100, 2));
        const QRect caret =
            static_cast<const QWidget&>(f.view).inputMethodQuery(Qt::ImCursorRectangle).toRect();
        QCOMPARE(caret.left(), m.cell_x(100));
        QCOMPARE(caret.width(), m.char_width);
    }

    void pixels_of_a_coloured_bold_reversed_line() {
        view_fixture f({"\x1b[1;31;7mREVERSED\x1b[0m plain\r\n"});
        QVERIFY(f.view.start());
        QVERIFY(f.played());
        f.view.refresh_now();
        QImage image = f.view.grab().toImage();
        const QPoint inside = f.cell(0, 0) + QPoint(0, f.view.metrics().line_height / 2 - 1);
        QCOMPARE(image.pixelColor(inside), QColor(255, 85, 85)); // bold takes the bright red
        int dark = 0; // the glyphs are drawn in the scheme background on the red
        for (int x = f.cell(0, 0).x(); x < f.cell(0, 8).x(); ++x)
            for (int y = f.cell(0, 0).y() - 4; y < f.cell(0, 0).y() + 4; ++y)
                dark += image.pixelColor(x, y) == QColor(0, 0, 0);
        QVERIFY(dark > 10);
        QCOMPARE(image.pixelColor(f.cell(5, 30)), QColor(0, 0, 0));

        f.view.session().input().push("\x1b[?5h");
        QVERIFY(QTest::qWaitFor([&] {
            f.view.refresh_now();
            return f.view.grab().toImage().pixelColor(f.cell(5, 30)) == QColor(255, 255, 255);
        }));
        image = f.view.grab().toImage();
        QCOMPARE(image.pixelColor(inside), QColor(0, 0, 0)); // reversed black on white
        f.view.session().input().push("\x1b[?5l");           // the scheme and the red are back
        QVERIFY(QTest::qWaitFor([&] {
            f.view.refresh_now();
            return f.view.grab().toImage().pixelColor(inside) == QColor(255, 85, 85);
        }));
        QCOMPARE(f.view.grab().toImage().pixelColor(f.cell(5, 30)), QColor(0, 0, 0));

        // Printing paints the same screen onto the page.
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString pdf = f.dir.filePath(QStringLiteral("screen.pdf"));
        printer.setOutputFileName(pdf);
        print_screen(f.view, printer);
        QCOMPARE(pdf_image_size(pdf), printed_size(f.view));
    }

    // The page shows the screen: its red first line at the top of the
    // screen's background, and nothing red further down.
    void print_preview_paints_the_screen_on_the_page() {
        print_fixture f;
        const capture file({"\x1b[31m" + std::string(60, 'H') + "\x1b[0m\r\n"});
        CTerminalView* view = f.open(file);
        QVERIFY(view);
        QImage shown;
        modal_answer<QPrintPreviewDialog> answer([&](QPrintPreviewDialog& dialog) {
            auto* preview = dialog.findChild<QPrintPreviewWidget*>();
            if (preview) {
                dialog.resize(900, 1000);
                QCoreApplication::processEvents(); // the new layout
                preview->fitToWidth();
                shown = preview->grab().toImage();
            }
            dialog.reject();
        });
        f.trigger(ID_FILE_PRINT_PREVIEW);
        QVERIFY(answer.answered());
        QVERIFY(!shown.isNull());

        const QRect page =
            area_of(shown, shown.rect(), [](QRgb p) { return p == qRgb(255, 255, 255); });
        QVERIFY(page.width() > 400);
        const QRgb background = view->colors().background.rgb();
        const QRect screen = area_of(shown, page, [&](QRgb p) { return p == background; });
        QVERIFY(screen.width() > page.width() / 2);
        const int row = screen.height() / view->view_rows();
        const QRect first_line(screen.left(), screen.top(), screen.width(), 2 * row);
        const QRect below(screen.left(), screen.top() + 3 * row, screen.width(),
                          screen.height() - 3 * row);
        const QColor red = qcolor_of(view->colors().palette[1]);
        QVERIFY(count_near(shown, first_line, red) > 100);
        QCOMPARE(count_near(shown, below, red), 0);
    }

    // Without a printer the print dialog offers a PDF file named after the
    // session in the Documents folder, and printing writes the screen there.
    void print_without_a_printer_writes_the_screen_to_a_pdf_file() {
        if (!QPrinterInfo::availablePrinters().isEmpty())
            QSKIP("this machine has a printer, which the test must not print on");
        print_fixture f;
        const capture file({"printed\r\n"});
        CTerminalView* view = f.open(file);
        QVERIFY(view);
        QString offered;
        modal_answer<QPrintDialog> answer([&](QPrintDialog& dialog) {
            if (dialog.printer()->outputFormat() == QPrinter::PdfFormat)
                offered = dialog.printer()->outputFileName();
            dialog.accept();
        });
        f.trigger(ID_FILE_PRINT);
        QVERIFY(answer.answered());
        const QString pdf = f.dir.filePath(QStringLiteral("Documents/echo.pdf"));
        QCOMPARE(offered, pdf);
        QCOMPARE(pdf_image_size(pdf), printed_size(*view));
    }

    // Print Setup serves the frame with and without a tab.
    void print_setup_opens_with_and_without_a_tab() {
        print_fixture f;
        refresh_command_states(*f.frame, false);
        QVERIFY(!f.frame->commands()[ID_FILE_PRINT].isEnabled());
        QVERIFY(f.frame->commands()[ID_FILE_PRINT_SETUP].isEnabled());
        const capture file({"x"});
        for (const bool tab : {false, true}) {
            if (tab) QVERIFY(f.open(file));
            modal_answer<QPageSetupDialog> answer(
                [](QPageSetupDialog& dialog) { dialog.reject(); });
            f.trigger(ID_FILE_PRINT_SETUP);
            QVERIFY2(answer.answered(), tab ? "with a tab" : "without a tab");
        }
    }

    void find_goes_down_and_up_and_tells_a_miss() {
        view_fixture f({"Alpha one\r\nbeta\r\nalpha two\r\n"});
        QVERIFY(f.view.start());
        QVERIFY(f.played());
        CFindDlg dialog(f.view);
        QStringList missed;
        dialog.set_not_found([&](const QString& text) { missed << text; });
        dialog.content().setText(QStringLiteral("alpha"));
        dialog.down().setChecked(true);
        QVERIFY(dialog.search());
        QCOMPARE(selected_row(f.view), 0);
        QVERIFY(dialog.search());
        QCOMPARE(selected_row(f.view), 2);
        // Upwards the search goes on from the end of the last hit, so it
        // meets that hit first.
        dialog.down().setChecked(false);
        QVERIFY(dialog.search());
        QCOMPARE(selected_row(f.view), 2);
        QVERIFY(dialog.search());
        QCOMPARE(selected_row(f.view), 0);
        dialog.match_case().setChecked(true);
        dialog.content().setText(QStringLiteral("Alpha"));
        QVERIFY(dialog.search());
        QCOMPARE(selected_row(f.view), 0);
        dialog.content().setText(QStringLiteral("gamma"));
        QVERIFY(!dialog.search());
        QCOMPARE(missed, QStringList{QStringLiteral("gamma")});

        // Each Find begins at the top again, not where the last one ended.
        dialog.down().setChecked(true);
        dialog.content().setText(QStringLiteral("beta"));
        QVERIFY(dialog.search());
        QCOMPARE(selected_row(f.view), 1); // going on down would meet row 2 next
        CFindDlg again(f.view);
        again.content().setText(QStringLiteral("alpha"));
        again.down().setChecked(true);
        QVERIFY(again.search());
        QCOMPARE(selected_row(f.view), 0);
    }

    void log_lines_carry_the_chosen_time_stamp() {
        view_fixture f({"\r\n"});
        QVERIFY(f.view.start());
        QVERIFY(f.played());
        const QString patterns[] = {
            QStringLiteral("^line 0\\s*\r\n$"),
            QStringLiteral("^\\d\\d:\\d\\d:\\d\\d\\.\\d\\d\\d line 1\\s*\r\n$"),
            QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d line 2\\s*\r\n$"),
            QStringLiteral("^<\\d{4}> line 3\\s*\r\n$"),
        };
        for (int stamp = 0; stamp < 4; ++stamp) {
            CLogDlg dialog(QStringLiteral("x.log"));
            dialog.choose(stamp);
            dialog.custom_edit().setText(QStringLiteral("<%Y>"));
            const QString path = f.dir.filePath(QStringLiteral("log%1.log").arg(stamp));
            QVERIFY(f.view.start_log(path.toStdString(), dialog.time_format()));
            f.view.session().input().push("line " + std::to_string(stamp) + "\r\n");
            QVERIFY(QTest::qWaitFor(
                [&] { return row_text(f.view, 1 + stamp) == "line " + std::to_string(stamp); }));
            QTest::qWait(50); // the line feed after the echoed text
            f.view.stop_log();
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString content = QString::fromUtf8(file.readAll());
            QVERIFY2(QRegularExpression(patterns[stamp]).match(content).hasMatch(),
                     qPrintable(content));
        }
        QVERIFY(
            !f.view.start_log(f.dir.filePath(QStringLiteral("no/such/dir.log")).toStdString(), {}));
    }

    void state_icon_follows_the_protocol_state() {
        view_fixture f({"x"});
        QList<int> states;
        connect(&f.view, &CTerminalView::state_changed, this, [&](int s) { states << s; });
        const qint64 closed = f.view.windowIcon().cacheKey();
        f.view.messages().send(WM_PROTOCOL_STATE, state_connected, 0);
        QVERIFY(f.view.windowIcon().cacheKey() != closed);
        f.view.messages().send(WM_PROTOCOL_STATE, 7, 0); // not a state: ignored
        QCOMPARE(states, QList<int>{state_connected});
    }

    void session_commands_confirm_as_the_options_say() {
        QTemporaryDir dir;
        qputenv("APPDATA", dir.path().toUtf8());
        profile::use_folder(dir.path().toStdString());
        qt_save_timer timer;
        param_store store{dir.path().toStdString(), timer};
        file_logger logger;
        document_templates templates;
        ui_translator translator;
        capture file({"hello\r\n"});
        QStringList asked;
        bool answer = false;
        const ask_function ask = [&](const QString& text, const QString&) {
            asked << text;
            return answer;
        };
        std::unique_ptr<CMainFrame> frame;
        templates.add(view_terminal, [&](const host_record& host) {
            auto* view = new CTerminalView(host, logger);
            guard_close(*view, *frame, store, ask);
            return view;
        });
        frame = std::make_unique<CMainFrame>(store, templates, translator);
        bind_session_commands(*frame, store, ask);
        bind_terminal_commands(*frame, ask);
        frame->show();
        QVERIFY(frame->open_session(echo_host(file.path())));
        CTerminalView* view = active_terminal(*frame);
        QVERIFY(view);
        QVERIFY(QTest::qWaitFor([&] { return view->connected(); }));
        QTRY_VERIFY(frame->commands()[ID_SESSION_DISCONNECT].isEnabled());

        frame->commands()[ID_SESSION_DISCONNECT].trigger();
        QCOMPARE(asked.size(), 1);
        QVERIFY(view->connected()); // declined
        store.common_options().disconnect_confirm = false;
        frame->commands()[ID_SESSION_DISCONNECT].trigger();
        QCOMPARE(asked.size(), 1);
        QVERIFY(QTest::qWaitFor([&] { return view->transport()->state() == state_closed; }));
        refresh_command_states(*frame, true);
        refresh_session_commands(*frame);
        QVERIFY(!frame->commands()[ID_SESSION_DISCONNECT].isEnabled());
        QVERIFY(frame->commands()[ID_SESSION_RECONNECT].isEnabled());
        QVERIFY(!frame->commands()[ID_SESSION_CLONE_EXPLORER].isEnabled()); // echo, not SSH2
        QVERIFY(!frame->commands()[ID_EDIT_PASTE].isEnabled());             // not connected

        // Enter in a closed session starts it again.
        QTest::keyClick(view, Qt::Key_Return);
        QVERIFY(QTest::qWaitFor([&] { return view->connected(); }));

        frame->commands()[ID_SESSION_CLONE_TERMINAL].trigger();
        QCOMPARE(frame->mdi().subWindowList().size(), 2);
        CTerminalView* clone = active_terminal(*frame);
        QCOMPARE(clone->host().uuid, view->host().uuid);

        frame->mdi().closeActiveSubWindow(); // CloseConfirm on, answered No
        QCOMPARE(asked.size(), 2);
        QCOMPARE(frame->mdi().subWindowList().size(), 2);
        store.common_options().close_confirm = false;
        frame->mdi().closeActiveSubWindow();
        QVERIFY(QTest::qWaitFor([&] { return frame->mdi().subWindowList().size() == 1; }));
        QCOMPARE(asked.size(), 2);
        frame.reset();
    }
};

QTEST_MAIN(terminal_view_test)
#include "terminal_view_test.moc"
