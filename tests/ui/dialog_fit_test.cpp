// Every dialog and sheet on a laptop's screen, the way a user first sees
// it: opened at its own size it fits the screen with room for a panel and
// a title bar, every column of its lists is wide enough for its header,
// and no list needs a horizontal scroll bar for what it shows at first.
// Every page of a sheet or page tree is looked at. CTest runs it under
// Xvfb on a 1366x768 screen, and on a 2732x1536 screen with
// QT_SCALE_FACTOR=2. A dialog the user resized opens at that size again.

#include "app/ui/dialog_memory.h"
#include "app/ui/profile.h"
#include "every_dialog.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

namespace {

using every_dialog::window_factory;

// A desktop's top or bottom panel and the window's title bar.
constexpr int panel_and_title = 64;

QString name_of(const QWidget& widget) {
    return widget.objectName().isEmpty() ? QString::fromLatin1(widget.metaObject()->className())
                                         : widget.objectName();
}

// The columns of the shown lists whose header text is cut, and the lists
// that scroll sideways.
void look_at_lists(QWidget& window, QStringList& faults) {
    for (QHeaderView* header : window.findChildren<QHeaderView*>()) {
        if (!header->isVisible() || header->orientation() != Qt::Horizontal || !header->model())
            continue;
        const int margins =
            2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int section = 0; section < header->count(); ++section) {
            if (header->isSectionHidden(section)) continue;
            const QString text =
                header->model()->headerData(section, Qt::Horizontal, Qt::DisplayRole).toString();
            const int needed = header->fontMetrics().horizontalAdvance(text) + margins;
            if (header->sectionSize(section) < needed)
                faults << QStringLiteral("column \"%1\" is %2 px wide, its header needs %3")
                              .arg(text)
                              .arg(header->sectionSize(section))
                              .arg(needed);
        }
    }
    for (QAbstractItemView* view : window.findChildren<QAbstractItemView*>())
        if (view->isVisible() && view->horizontalScrollBar()->isVisible())
            faults << QStringLiteral("%1 scrolls sideways").arg(name_of(*view));
}

} // namespace

Q_DECLARE_METATYPE(window_factory)

class dialog_fit_test : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        profile::use_folder(profile_.path().toStdString());
        every_dialog::make_parts();
    }
    void cleanupTestCase() { every_dialog::the_parts.reset(); }

    void every_dialog_fits_data() {
        QTest::addColumn<window_factory>("make");
        every_dialog::list(
            [](const char* name, window_factory make) { QTest::newRow(name) << make; });
    }
    void every_dialog_fits() {
        QFETCH(window_factory, make);
        const std::unique_ptr<QWidget> window = make();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        const QSize room = window->screen()->availableGeometry().size() - QSize(0, panel_and_title);
        QVERIFY2(window->width() <= room.width() && window->height() <= room.height(),
                 qPrintable(QStringLiteral("%1x%2 on a screen with room for %3x%4")
                                .arg(window->width())
                                .arg(window->height())
                                .arg(room.width())
                                .arg(room.height())));

        QStringList faults;
        look_at_lists(*window, faults);
        // Every page of a sheet's tabs or of a page tree, one after the other.
        for (QStackedWidget* pages : window->findChildren<QStackedWidget*>()) {
            for (int page = 0; page < pages->count(); ++page) {
                pages->setCurrentIndex(page);
                QCoreApplication::processEvents();
                look_at_lists(*window, faults);
            }
        }
        faults.removeDuplicates();
        window->close();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }

    void a_dialog_opens_as_the_user_left_it() {
        dialog_memory memory;
        QSize left;
        QList<int> widths;
        {
            COptionsDlg first(every_dialog::parts().store);
            first.show();
            QVERIFY(QTest::qWaitForWindowExposed(&first));
            left = first.size() + QSize(40, 30);
            first.resize(left);
            QTRY_COMPARE(first.size(), left);
            auto* splitter = first.findChild<QSplitter*>();
            splitter->setSizes({splitter->sizes()[0] + 50, splitter->sizes()[1] - 50});
            QCoreApplication::processEvents();
            widths = splitter->sizes();
            first.hide();
        }
        COptionsDlg again(every_dialog::parts().store);
        again.show();
        QVERIFY(QTest::qWaitForWindowExposed(&again));
        QTRY_COMPARE(again.size(), left);
        QCOMPARE(again.findChild<QSplitter*>()->sizes().first(), widths.first());
    }

  private:
    QTemporaryDir profile_;
};

QTEST_MAIN(dialog_fit_test)
#include "dialog_fit_test.moc"
