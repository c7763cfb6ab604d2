// The size a terminal tab gives its screen, and so its host, follows only
// what can be read: a tab behind another, a minimised window and a cascade
// never shrink it below a usable size, and what arrives meanwhile shows at
// the size the tab had when it comes back.

#include "app/param_store.h"
#include "app/ui/document_templates.h"
#include "app/ui/main_frame.h"
#include "app/ui/mdi_arranger.h"
#include "app/ui/profile.h"
#include "app/ui/qt_save_timer.h"
#include "base/ui/command_ids.h"
#include "base/ui/translator.h"
#include "session/echo.h"
#include "support/terminal_frame.h"
#include "terminal/file_logger.h"
#include "terminal/receive_queue.h"
#include "terminal/ui/terminal_commands.h"
#include "terminal/ui/terminal_view.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <list>

namespace {

using test_support::receive;

host_record echo_host() {
    host_record host = make_host_record();
    host.name = "echo";
    host.connection.kind = kind_echo;
    host.connection.echo.file = VANTREL_FIXTURES "/replay_small.cap";
    return host;
}

// Whether a painted row of `view` holds `text` on one line.
bool paints(CTerminalView& view, const std::string& text) {
    view.refresh_now();
    const std::u16string wanted(text.begin(), text.end());
    return std::any_of(view.painted_rows().begin(), view.painted_rows().end(),
                       [&](const painted_row& row) {
                           std::u16string line;
                           for (const text_run& run : row)
                               line += run.text;
                           return line.find(wanted) != std::u16string::npos;
                       });
}

bool same(screen_size a, screen_size b) {
    return a.rows == b.rows && a.cols == b.cols;
}

// Every size a view gives its screen from the moment it is watched, which
// is what the session's worker passes on to the host.
class size_watch {
  public:
    explicit size_watch(CTerminalView& view) {
        QObject::connect(&view, &CTerminalView::size_changed, &context_,
                         [this](int rows, int cols) { given_.emplace_back(cols, rows); });
    }
    const std::vector<QSize>& given() const { return given_; }
    bool none_too_small() const {
        return std::all_of(given_.begin(), given_.end(), [](QSize cells) {
            return cells.height() >= CTerminalView::min_rows &&
                   cells.width() >= CTerminalView::min_cols;
        });
    }

  private:
    QObject context_; // ends the connection with the watch
    std::vector<QSize> given_;
};

// The columns and rows a view of its present size holds.
QSize cells_of(const CTerminalView& view) {
    const terminal_metrics& m = view.metrics();
    const int bar = view.findChild<QScrollBar*>()->sizeHint().width();
    return {(view.width() - bar - 2 * m.margin) / m.char_width,
            (view.height() - 2 * m.margin) / m.line_height};
}

// A frame in its tabbed mode on a configuration of its own.
struct frame_fixture : test_support::terminal_frame {
    frame_fixture() { start({1000, 700}); }
    // A tab in front, its capture played to the end.
    CTerminalView* open() { return open_played(echo_host()); }
    static QMdiSubWindow& window_of(CTerminalView& view) {
        return *qobject_cast<QMdiSubWindow*>(view.parentWidget());
    }
};

// Wider than the narrowest readable window, narrower than a tab of the frame.
const std::string long_line(3 * CTerminalView::min_cols, 'w');

} // namespace

class view_size_test : public QObject {
    Q_OBJECT
  private slots:
    // A tab behind another keeps its full size while output arrives, and
    // shows that output unwrapped when it comes to the front again.
    void a_tab_behind_another_keeps_its_size() {
        frame_fixture f;
        CTerminalView* first = f.open();
        QVERIFY(first);
        const screen_size full = first->size();
        QVERIFY(int(full.cols) > int(long_line.size()));
        const size_watch watch(*first);
        QVERIFY(f.open());
        QMdiSubWindow& behind = f.window_of(*first);
        QVERIFY(f.frame->mdi().activeSubWindow() != &behind);

        receive(*first, "\r\n" + long_line + "\r\nbelow");
        QVERIFY(same(first->size(), full));
        QVERIFY(watch.given().empty());

        f.frame->mdi().setActiveSubWindow(&behind);
        QTRY_VERIFY(behind.isMaximized());
        QVERIFY(same(first->size(), full));
        QCOMPARE(QSize(first->view_cols(), first->view_rows()), QSize(full.cols, full.rows));
        QVERIFY(paints(*first, long_line));
        QVERIFY(watch.none_too_small());
    }

    // A cascade leaves every session a window worth reading, laid out at
    // its size; back to tabs, each tab in front has its full size again.
    void cascaded_windows_keep_a_usable_size() {
        frame_fixture f;
        std::vector<CTerminalView*> views;
        for (int i = 0; i < 3; ++i) {
            views.push_back(f.open());
            QVERIFY(views.back());
        }
        const screen_size full = views.back()->size();
        std::list<size_watch> watches; // stays put for the connections it holds
        for (CTerminalView* view : views)
            watches.emplace_back(*view);

        f.trigger(ID_WINDOW_CASCADE);
        QCOMPARE(f.frame->window_mode(), int(mdi_arranger::cascade));
        const QSize room = f.frame->mdi().viewport()->size();
        for (CTerminalView* view : views) {
            const QSize window = f.window_of(*view).size();
            QVERIFY(window.width() >= room.width() * 2 / 3);
            QVERIFY(window.height() >= room.height() * 2 / 3);
            QCOMPARE(QSize(view->view_cols(), view->view_rows()), cells_of(*view));
            QCOMPARE(QSize(view->size().cols, view->size().rows), cells_of(*view));
        }

        f.trigger(ID_WINDOW_TABS);
        for (CTerminalView* view : views) {
            f.frame->mdi().setActiveSubWindow(&f.window_of(*view));
            QTRY_VERIFY(same(view->size(), full));
        }
        for (const size_watch& watch : watches)
            QVERIFY(watch.none_too_small());
    }

    void a_minimised_window_keeps_its_size_data() {
        QTest::addColumn<int>("command");
        QTest::newRow("tiled") << int(ID_WINDOW_TILE_VERT);
        QTest::newRow("cascaded") << int(ID_WINDOW_CASCADE);
    }

    // A minimised window is only a title bar: its session keeps the size it
    // had, also while output arrives, and the host hears of no change. Shown
    // again, maximised, it takes its new size.
    void a_minimised_window_keeps_its_size() {
        QFETCH(int, command);
        frame_fixture f;
        CTerminalView* first = f.open();
        QVERIFY(first);
        QVERIFY(f.open());
        f.trigger(command);
        const screen_size arranged = first->size();
        const size_watch watch(*first);
        QMdiSubWindow& window = f.window_of(*first);

        window.showMinimized();
        QTRY_VERIFY(!first->isVisible());
        receive(*first, "\r\n" + long_line);
        QVERIFY(same(first->size(), arranged));
        QVERIFY(watch.given().empty());

        window.showMaximized();
        QTRY_VERIFY(first->isVisible());
        QVERIFY(cells_of(*first).width() > arranged.cols);
        QCOMPARE(QSize(first->size().cols, first->size().rows), cells_of(*first));
        QVERIFY(watch.none_too_small());
    }
};

QTEST_MAIN(view_size_test)
#include "view_size_test.moc"
