// The Linux habits of a terminal tab: the primary selection and the middle
// button, the keys the view keeps for itself (scrolling, copy and paste,
// zoom, F11), keyword highlighting and the caret the host chooses.

#include "app/ui/options/highlight_rule_dlg.h"
#include "app/ui/options/options_commands.h"
#include "base/ui/command_ids.h"
#include "support/echo_capture.h"
#include "support/terminal_frame.h"
#include "terminal/ui/primary_selection.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <cstdio>

namespace {

using test_support::echo_host;
using test_support::receive;
using capture = test_support::echo_capture;

// A connected view on an echo session. Pastes reach the paste question
// (asked for every paste: the line threshold is 1), which records them and
// sends nothing.
struct habit_fixture {
    explicit habit_fixture(const std::string& chunk, terminal_view_options options = {})
        : file{chunk}, view(echo_host(file.path()), logger, with_question(options)) {
        view.resize(640, 400);
        view.show();
        view.setFocus();
        view.activateWindow();
        view.set_paste_question([this](const QString& text) {
            pasted << text;
            return false;
        });
    }
    static terminal_view_options with_question(terminal_view_options options) {
        options.prompt_multiline_paste = true;
        options.paste_lines = 1;
        return options;
    }
    bool played() {
        if (!view.start()) return false;
        const auto* replay = test_support::echo_of(view);
        return QTest::qWaitFor([&] { return view.connected() && replay && !replay->replaying(); });
    }
    QPoint cell(int row, int col) const {
        const terminal_metrics& m = view.metrics();
        return {m.margin + col * m.char_width + m.char_width / 2,
                m.margin + row * m.line_height + m.line_height / 2};
    }
    void click(Qt::MouseButton button, QPoint at, Qt::KeyboardModifiers modifiers = {}) {
        QMouseEvent press(QEvent::MouseButtonPress, at, view.mapToGlobal(at), button, button,
                          modifiers);
        QApplication::sendEvent(&view, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, view.mapToGlobal(at), button,
                            Qt::NoButton, modifiers);
        QApplication::sendEvent(&view, &release);
    }
    void double_click(QPoint at) {
        click(Qt::LeftButton, at);
        QMouseEvent second(QEvent::MouseButtonDblClick, at, view.mapToGlobal(at), Qt::LeftButton,
                           Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&view, &second);
    }
    // What the host received from now on: the echo sends it back, and the
    // capture of received data records it.
    QString capture_path() {
        const QString path = dir.filePath(QStringLiteral("received.dat"));
        return view.session().start_capture(logger, path.toStdString()) ? path : QString();
    }

    QTemporaryDir dir;
    capture file;
    file_logger logger;
    CTerminalView view;
    QStringList pasted;
};

// The bytes of a capture file without its chunk markers.
QByteArray received(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray marker(terminal_session::capture_marker.data(),
                            qsizetype(terminal_session::capture_marker.size()));
    return file.readAll().replace(marker, QByteArray());
}

// Waits until the host has received exactly `expected`, which ends with a
// key typed last, so that nothing sent before it can still be on its way.
bool host_received(const QString& path, const QByteArray& expected) {
    return QTest::qWaitFor([&] { return received(path) == expected; });
}

} // namespace

class terminal_habits_test : public QObject {
    Q_OBJECT
  private slots:
    // Selecting sets the primary selection (the platform's, or the
    // program's own where it has none, as offscreen); the middle button
    // pastes it through the paste path. While the host reads the mouse the
    // middle button is the host's, unless Shift is held.
    void selecting_sets_the_primary_selection_and_the_middle_button_pastes_it() {
        terminal_view_options options;
        options.select_copy = false;
        habit_fixture f("alpha beta\r\n", options);
        QVERIFY(f.played());
        QGuiApplication::clipboard()->setText(QStringLiteral("clipboard"));
        f.double_click(f.cell(0, 7));
        QCOMPARE(primary_selection(), QStringLiteral("beta"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("clipboard"));

        f.click(Qt::MiddleButton, f.cell(3, 3));
        QCOMPARE(f.pasted, QStringList{QStringLiteral("beta")});

        receive(f.view, "\x1b[?1000h");
        f.click(Qt::MiddleButton, f.cell(3, 3));
        QCOMPARE(f.pasted.size(), 1);
        f.click(Qt::MiddleButton, f.cell(3, 3), Qt::ShiftModifier);
        QCOMPARE(f.pasted.size(), 2);
    }

    // Shift with the paging keys moves the view over the scrollback and
    // sends nothing; the letter typed last shows that nothing came before it.
    void scrollback_keys_scroll_and_send_nothing() {
        std::string lines;
        for (int i = 0; i < 100; ++i)
            lines += "line " + std::to_string(i) + "\r\n";
        habit_fixture f(lines);
        QVERIFY(f.played());
        const QString path = f.capture_path();
        QVERIFY(!path.isEmpty());
        const int bottom = f.view.scroll_position();
        const int half = f.view.view_rows() / 2;
        QVERIFY(bottom > 2 * half);
        const struct {
            Qt::Key key;
            int position;
        } keys[] = {
            {Qt::Key_PageUp, bottom - half},
            {Qt::Key_PageUp, bottom - 2 * half},
            {Qt::Key_PageDown, bottom - half},
            {Qt::Key_Home, 0},
            {Qt::Key_End, bottom},
        };
        for (const auto& k : keys) {
            QTest::keyClick(&f.view, k.key, Qt::ShiftModifier);
            QCOMPARE(f.view.scroll_position(), k.position);
        }
        QTest::keyClick(&f.view, Qt::Key_Z);
        QVERIFY2(host_received(path, "z"), received(path).toHex().constData());

        // Switched off, the keys are the host's again.
        terminal_view_options off;
        off.shortcuts.scroll_keys = false;
        f.view.set_options(off);
        QTest::keyClick(&f.view, Qt::Key_Home, Qt::ShiftModifier);
        QTest::keyClick(&f.view, Qt::Key_Z);
        QVERIFY2(host_received(path, "z\x1b[1;2Hz"), received(path).toHex().constData());
    }

    // Ctrl+Shift+C copies the selection and Ctrl+Shift+V pastes the
    // clipboard; neither reaches the host, where Ctrl+C would be ^C.
    void ctrl_shift_c_copies_and_ctrl_shift_v_pastes() {
        terminal_view_options options;
        options.select_copy = false;
        habit_fixture f("copy me\r\n", options);
        QVERIFY(f.played());
        const QString path = f.capture_path();
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        f.double_click(f.cell(0, 1));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
        QTest::keyClick(&f.view, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("copy"));
        QTest::keyClick(&f.view, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(f.pasted, QStringList{QStringLiteral("copy")});
        QTest::keyClick(&f.view, Qt::Key_Z);
        QVERIFY2(host_received(path, "z"), received(path).toHex().constData());
    }

    // Zooming changes this tab's font and so its grid, which the session
    // takes as its size; Ctrl+0 brings the session's own size back. The
    // host record's font stays as it was.
    void zoom_changes_the_grid_and_ctrl_0_restores_it() {
        habit_fixture f("x");
        QVERIFY(f.played());
        const int points = f.view.host().terminal.font_size;
        const int rows = f.view.view_rows();
        const int cols = f.view.view_cols();
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(&f.view, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(f.view.font_points(), points + 4);
        QVERIFY(f.view.view_cols() < cols && f.view.view_rows() < rows);
        QCOMPARE(f.view.size().cols, f.view.view_cols());
        QCOMPARE(f.view.size().rows, f.view.view_rows());
        QTest::keyClick(&f.view, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(f.view.font_points(), points + 3);
        QTest::keyClick(&f.view, Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(f.view.font_points(), points);
        QCOMPARE(f.view.view_cols(), cols);
        QCOMPARE(f.view.view_rows(), rows);
        QCOMPARE(f.view.host().terminal.font_size, points);
        for (int i = 0; i < 100; ++i)
            f.view.zoom(-1);
        QCOMPARE(f.view.font_points(), CTerminalView::min_font_points);
    }

    // F11 is the host's until the user gives it to full screen in the
    // terminal options; then it switches the frame, and the menu shows it.
    void f11_reaches_the_host_until_switched_to_full_screen() {
        test_support::terminal_frame t;
        t.start({800, 600});
        t.frame->activateWindow(); // the frame's shortcuts reach only its active window
        QVERIFY(QTest::qWaitForWindowActive(t.frame.get()));
        const capture file{"x"};
        CTerminalView* view = t.open_played(echo_host(file.path()));
        QVERIFY(view);
        view->setFocus();
        const QString path = QDir(t.dir.path()).filePath(QStringLiteral("f11.dat"));
        QVERIFY(view->session().start_capture(t.logger, path.toStdString()));
        QAction& command = t.frame->commands()[ID_VIEW_FULL_SCREEN];
        QVERIFY(command.shortcut().isEmpty());
        QTest::keyClick(view, Qt::Key_F11);
        QTest::keyClick(view, Qt::Key_Z);
        QVERIFY2(host_received(path, "\x1b[23~z"), received(path).toHex().constData());
        QVERIFY(!t.frame->isFullScreen());

        t.store.terminal_options().full_screen_key = true;
        refresh_sessions(*t.frame, t.store);
        QCOMPARE(command.shortcut(), QKeySequence(Qt::Key_F11));
        QTest::keyClick(view, Qt::Key_F11);
        QVERIFY(t.frame->isFullScreen());
        QVERIFY(command.isChecked());
        QTest::keyClick(view, Qt::Key_F11);
        QVERIFY(!t.frame->isFullScreen());
        t.frame->showFullScreen(); // as a window manager may, and back
        QVERIFY(command.isChecked());
        t.frame->showNormal();
        QVERIFY(!command.isChecked());
        QTest::keyClick(view, Qt::Key_Z);
        QVERIFY2(host_received(path, "\x1b[23~zz"), received(path).toHex().constData());
        QCOMPARE(t.frame->commands()[ID_EDIT_COPY].shortcut(),
                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    }

    // A rule paints its colours on the cells it matches, in the painted
    // copy only: the copied text is the screen's. The starting rules find
    // "FAIL" whatever its case; the master switch turns every rule off.
    void highlighting_paints_the_matched_cells_only() {
        habit_fixture f("an error here; FAIL\r\n");
        highlight_rule rule;
        rule.pattern = "err(or)?";
        rule.regex = true;
        rule.background = 0x00FF00; // green
        f.view.document().host().terminal.highlights.rules.push_back(rule);
        f.view.set_options({});
        QVERIFY(f.played());
        f.view.refresh_now();
        const QImage image = f.view.grab().toImage();
        for (int col = 3; col < 8; ++col)
            QCOMPARE(image.pixelColor(f.cell(0, col).x(), f.view.metrics().row_y(0) + 1),
                     QColor(0, 255, 0));
        for (const int col : {2, 8})
            QCOMPARE(image.pixelColor(f.cell(0, col).x(), f.view.metrics().row_y(0) + 1),
                     QColor(0, 0, 0));

        const auto run_at = [&f](int col) {
            int start = 0;
            for (const text_run& run : f.view.painted_rows().at(0)) {
                if (col < start + run.length) return run;
                start += run.length;
            }
            return text_run{};
        };
        const highlight_rule fail = default_highlight_rules().at(1);
        const colorref red = *fail.foreground;
        QCOMPARE(run_at(15).fg, color_spec::direct(red & 0xFF, (red >> 8) & 0xFF, red >> 16));
        QVERIFY(run_at(15).flags & flag_bold);
        QCOMPARE(run_at(14).fg, color_spec{});

        f.view.select_all();
        QCOMPARE(QGuiApplication::clipboard()->text().trimmed(),
                 QStringLiteral("an error here; FAIL"));

        f.view.document().host().terminal.highlights.enabled = false;
        f.view.set_options({});
        QCOMPARE(run_at(15).fg, color_spec{});
    }

    // An expression that does not compile is refused with a message, and the
    // same text as plain text is accepted.
    void a_bad_regular_expression_is_refused() {
        CHighlightRuleDlg dialog(highlight_rule{});
        QStringList errors;
        dialog.set_error_reporter([&](const QString& text) { errors << text; });
        dialog.accept();
        QCOMPARE(errors.size(), 1); // empty
        dialog.pattern().setText(QStringLiteral("fail(ed"));
        dialog.regex().setChecked(true);
        dialog.accept();
        QCOMPARE(errors.size(), 2);
        QVERIFY(errors.last().contains(QStringLiteral("fail(ed")) ||
                errors.last().contains(QStringLiteral("parenthes")));
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        dialog.regex().setChecked(false);
        dialog.accept();
        QCOMPARE(errors.size(), 2);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.rule().pattern, std::string("fail(ed"));
    }

    // DECSCUSR's odd styles blink and its even ones stay; 0, a reset and a
    // soft reset give the caret back to the user's setting, which blinks.
    void the_caret_blinks_as_the_host_asks() {
        habit_fixture f("x");
        QVERIFY(f.played());
        const struct {
            const char* sequence;
            bool blinks;
        } cases[] = {
            {"\x1b[2 q", false},
            {"\x1b[1 q", true},
            {"\x1b[4 q", false},
            {"\x1b[3 q", true},
            {"\x1b[6 q", false},
            {"\x1b[5 q", true},
            {"\x1b[6 q", false},
            {"\x1b[0 q", true},
            {"\x1b[4 q\x1b[!p", true},
            {"\x1b[2 q", false},
            {"\x1b"
             "c",
             true},
        };
        for (const auto& c : cases) {
            receive(f.view, c.sequence);
            f.view.refresh_now();
            QVERIFY2(f.view.caret_blinks() == c.blinks, c.sequence + 1);
        }
    }
};

QTEST_MAIN(terminal_habits_test)
#include "terminal_habits_test.moc"
