// The Chinese interface in Chinese: every dialog and page the program opens
// is made offscreen in Chinese and read the way a user reads it - window
// titles, labels, buttons, check boxes, tabs, group boxes, wizard titles,
// combo and list entries, column headers and menu entries. A text in Latin
// letters only must be one that reads the same in both languages (the
// shared list) or one of the few names and numbers below. The windows that
// stay open over a language switch are read again after a live switch.

#include "base/ui/translator.h"
#include "every_dialog.h"
#include "explorer/ui/explorer_view.h"
#include "same_in_both_languages.h"
#include "support/terminal_frame.h"
#include "terminal/builtin_colors.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocumentFragment>
#include <QWizard>
#include <QWizardPage>
#include <functional>
#include <memory>

namespace {

// Latin texts of the walk that are names or numbers, not words of the program.
struct walk_name {
    const char* text; // the whole text as a regular expression
    const char* reason;
};

constexpr walk_name names_and_numbers[] = {
    {"xterm|xterm-256color|vt100|linux", "terminal types, sent to the host as they stand"},
    {R"((0x)?[0-9A-Fa-f]*\d[0-9A-Fa-f]*)", "addresses, values and serial numbers in hexadecimal"},
    {R"(COM\d+( .*)?)", "serial ports, as the system names and describes them"},
    {R"(lo|eth\d+|en\w+|wl\w+|\d+\.\d+\.\d+\.\d+.*)", "network interfaces and addresses"},
    {R"(M?\d+-\d+|PHY\d+|SW\d+)",
     "the Quarkle board's registers and ports, as its datasheet names them"},
    {"The Vantrel maintainers", "a name in the list of contributors"},
    {"error|fail|warning",
     "the highlighting rules a session starts with: words matched in the host's output"},
};

// The built-in palettes and schemes are kept in the configuration by name.
bool builtin_color_name(const QString& text) {
    const std::string name = text.toStdString();
    return std::ranges::count(builtin_plans, name, &builtin_plan::name) +
               std::ranges::count(builtin_schemes, name, &builtin_scheme::name) >
           0;
}

bool name_or_number(const QString& text) {
    for (const walk_name& name : names_and_numbers)
        if (QRegularExpression(QRegularExpression::anchoredPattern(QString::fromUtf8(name.text)))
                .match(text)
                .hasMatch())
            return true;
    return builtin_color_name(text);
}

QString plain(const QString& text) {
    const QString shown =
        Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
    return without_mnemonics(shown).trimmed();
}

bool english_only(const QString& text) {
    static const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
    static const QRegularExpression han(QStringLiteral(R"(\p{Han})"));
    const QString shown = plain(text);
    return shown.contains(latin) && !shown.contains(han) && !reads_the_same(shown) &&
           !name_or_number(shown);
}

// A wizard's Help and Commit buttons: the program's wizards have no help
// and no commit page, so they never show.
bool never_shown(const QWidget& widget) {
    const auto* wizard = qobject_cast<const QWizard*>(widget.window());
    return wizard && widget.isHidden() &&
           (&widget == wizard->button(QWizard::HelpButton) ||
            &widget == wizard->button(QWizard::CommitButton));
}

// Every text a user reads on `window` and its children, shown or not:
// hidden rows and pages show once the user picks them. Another window that
// is closed (a dialog the window owns) sets its texts when it opens.
QStringList texts_of(QWidget& window) {
    QStringList texts;
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.prepend(&window);
    for (QWidget* widget : widgets) {
        if (never_shown(*widget) || (widget->window() != &window && !widget->window()->isVisible()))
            continue;
        if (widget->isWindow()) texts << widget->windowTitle();
        if (auto* label = qobject_cast<QLabel*>(widget)) texts << label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) texts << button->text();
        if (auto* group = qobject_cast<QGroupBox*>(widget)) texts << group->title();
        if (auto* page = qobject_cast<QWizardPage*>(widget))
            texts << page->title() << page->subTitle();
        if (auto* tabs = qobject_cast<QTabBar*>(widget))
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i);
        if (auto* combo = qobject_cast<QComboBox*>(widget))
            for (int i = 0; i < combo->count(); ++i)
                texts << combo->itemText(i);
        if (auto* menu = qobject_cast<QMenu*>(widget))
            for (const QAction* action : menu->actions())
                texts << action->text();
        if (auto* header = qobject_cast<QHeaderView*>(widget)) {
            if (header->isHidden() || !header->model()) continue;
            for (int i = 0; i < header->count(); ++i)
                texts << header->model()
                             ->headerData(i, header->orientation(), Qt::DisplayRole)
                             .toString();
        } else if (auto* view = qobject_cast<QAbstractItemView*>(widget); view && view->model()) {
            const QAbstractItemModel& model = *view->model();
            for (int row = 0; row < model.rowCount(view->rootIndex()); ++row)
                texts << model.index(row, 0, view->rootIndex()).data().toString();
        }
    }
    return texts;
}

QStringList english_texts_of(QWidget& window) {
    QStringList found;
    for (const QString& text : texts_of(window))
        if (english_only(text) && !found.contains(plain(text))) found << plain(text);
    return found;
}

using every_dialog::host_of;
using every_dialog::window_factory;

} // namespace

Q_DECLARE_METATYPE(window_factory)

class chinese_dialogs_test : public QObject {
    Q_OBJECT

    ui_translator translator_;

  private slots:
    void initTestCase() {
        QVERIFY(translator_.install(1));
        every_dialog::make_parts();
    }
    void cleanupTestCase() { every_dialog::the_parts.reset(); }

    void every_dialog_speaks_chinese_data() {
        QTest::addColumn<window_factory>("make");
        every_dialog::list(
            [](const char* name, window_factory make) { QTest::newRow(name) << make; });
    }
    void every_dialog_speaks_chinese() {
        QFETCH(window_factory, make);
        const std::unique_ptr<QWidget> window = make();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        const QStringList english = english_texts_of(*window);
        window->close();
        QVERIFY2(english.isEmpty(), qPrintable(english.join(QStringLiteral(" | "))));
    }

    // The main window with its panes, and an explorer tab, made in English,
    // follow a switch to Chinese without being made again.
    void open_windows_follow_a_live_switch() {
        ui_translator english;
        QVERIFY(english.install(0));
        test_support::terminal_frame f;
        f.start(QSize(1000, 700));
        QVERIFY(QTest::qWaitForWindowExposed(f.frame.get()));
        CExplorerView explorer(host_of(kind_unknown));
        explorer.show();
        QVERIFY(!english_texts_of(*f.frame).isEmpty());

        QVERIFY(f.translator.install(1));
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        for (QWidget* window :
             {static_cast<QWidget*>(f.frame.get()), static_cast<QWidget*>(&explorer)}) {
            const QStringList left = english_texts_of(*window);
            QVERIFY2(left.isEmpty(), qPrintable(left.join(QStringLiteral(" | "))));
        }
    }
};

QTEST_MAIN(chinese_dialogs_test)
#include "chinese_dialogs_test.moc"
