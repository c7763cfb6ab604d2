// The Chinese interface in Chinese: every dialog and page the program opens
// is made offscreen in Chinese and read the way a user reads it - window
// titles, labels, buttons, check boxes, tabs, group boxes, wizard titles,
// combo and list entries, column headers and menu entries. A text in Latin
// letters only must be one that reads the same in both languages (the
// shared list) or one of the few names and numbers below. The windows that
// stay open over a language switch are read again after a live switch.

#include "app/param_store.h"
#include "app/script_engine.h"
#include "app/ui/about_dlg.h"
#include "app/ui/button_bar/new_button_dlg.h"
#include "app/ui/button_bar/new_category_dlg.h"
#include "app/ui/button_bar/script_form_dlg.h"
#include "app/ui/frame_toolbar.h"
#include "app/ui/hosts/host_property_sheet.h"
#include "app/ui/hosts/host_select_dlg.h"
#include "app/ui/lang_dlg.h"
#include "app/ui/options/color_name_dlgs.h"
#include "app/ui/options/color_scheme_editor.h"
#include "app/ui/options/options_dlg.h"
#include "app/ui/options/session_options_dlg.h"
#include "app/ui/qt_save_timer.h"
#include "app/ui/toolbar_customize_dlg.h"
#include "app/ui/windows_dlg.h"
#include "base/ui/frame_commands.h"
#include "base/ui/translator.h"
#include "dialog_settings.h"
#include "explorer/ui/explorer_view.h"
#include "explorer/ui/file_modify_dlg.h"
#include "explorer/ui/progress_dlg.h"
#include "isp/ui/stm32_isp_dlg.h"
#include "quarkle/quarkle_simulator.h"
#include "quarkle/ui/quarkle_dlg.h"
#include "same_in_both_languages.h"
#include "server/tiny_servers.h"
#include "server/ui/dhcp_pool_dialog.h"
#include "server/ui/server_property_sheet.h"
#include "session/ssh2_login_prompts.h"
#include "session/ui/quick_connect_dlg.h"
#include "session/ui/ssh2_auth_fail_dlg.h"
#include "session/ui/ssh2_host_key_dlg.h"
#include "session/ui/ssh2_keyboard_dlg.h"
#include "session/ui/ssh2_passphrase_dlg.h"
#include "session/ui/ssh2_password_dlg.h"
#include "session/ui/ssh2_username_dlg.h"
#include "support/terminal_frame.h"
#include "terminal/builtin_colors.h"
#include "terminal/file_logger.h"
#include "terminal/ui/find_dlg.h"
#include "terminal/ui/log_dlg.h"
#include "terminal/ui/paste_confirm_dlg.h"
#include "terminal/ui/terminal_view.h"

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
    {"xterm|vt100|linux", "terminal types, sent to the host as they stand"},
    {R"((0x)?[0-9A-Fa-f]*\d[0-9A-Fa-f]*)", "addresses, values and serial numbers in hexadecimal"},
    {R"(COM\d+( .*)?)", "serial ports, as the system names and describes them"},
    {R"(lo|eth\d+|en\w+|wl\w+|\d+\.\d+\.\d+\.\d+.*)", "network interfaces and addresses"},
    {R"(M?\d+-\d+|PHY\d+|SW\d+)",
     "the Quarkle board's registers and ports, as its datasheet names them"},
    {"The Vantrel maintainers", "a name in the list of contributors"},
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

using window_factory = std::function<std::unique_ptr<QWidget>()>;

// What the dialogs need: a configuration, a script engine, a simulated
// Quarkle board, a terminal tab for the find dialog and the frame's commands
// for the toolbar's.
struct program_parts : dialog_settings {
    simulated_bus quarkle_bus;
    file_logger logger;
    std::unique_ptr<CTerminalView> terminal;
    QMainWindow frame;
    frame_commands commands{frame};
    frame_toolbar toolbar{frame, commands};
    QMdiArea sessions;
};

// Made for the test run, and gone before the application is.
std::unique_ptr<program_parts> the_parts;

program_parts& parts() {
    return *the_parts;
}

host_record host_of(int kind) {
    host_record host = make_host_record();
    host.name = "实验室";
    host.connection.kind = kind;
    return host;
}

} // namespace

Q_DECLARE_METATYPE(window_factory)

class chinese_dialogs_test : public QObject {
    Q_OBJECT

    ui_translator translator_;

  private slots:
    void initTestCase() {
        QVERIFY(translator_.install(1));
        the_parts = std::make_unique<program_parts>();
        parts().quarkle_bus.plug(
            7, quarkle_simulator::serial_number{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
        parts().terminal = std::make_unique<CTerminalView>(host_of(kind_echo), parts().logger);
        parts().sessions.addSubWindow(new QWidget)->setWindowTitle(QStringLiteral("实验室"));
    }
    void cleanupTestCase() { the_parts.reset(); }

    void every_dialog_speaks_chinese_data() {
        QTest::addColumn<window_factory>("make");
        auto add = [](const char* name, window_factory make) { QTest::newRow(name) << make; };
        add("global options", [] { return std::make_unique<COptionsDlg>(parts().store); });
        for (const auto& [name, kind] : {std::pair{"session options ssh2", kind_ssh2},
                                         {"session options telnet", kind_telnet},
                                         {"session options serial", kind_serial},
                                         {"session options echo", kind_echo}})
            add(name, [kind] {
                return std::make_unique<CSessionOptionsDlg>(parts().store, host_of(kind), false);
            });
        add("new host", [] { return std::make_unique<CHostPropertySheet>(make_host_record()); });
        add("host selection",
            [] { return std::make_unique<CHostSelectDlg>(parts().store.host_manager().root()); });
        add("tiny server",
            [] { return std::make_unique<CServerPropertySheet>(parts().store, parts().servers); });
        add("dhcp pool", [] { return std::make_unique<CDhcpPoolDlg>(dhcp_pool{}); });
        add("quick connect", [] { return std::make_unique<CQuickConnectDlg>(); });
        add("ssh2 user name",
            [] { return std::make_unique<CSsh2UsernameDlg>(QStringLiteral("box")); });
        for (const auto& [name, attempt] :
             {std::pair{"ssh2 password", CSsh2PasswordDlg::attempt::first},
              {"ssh2 password again", CSsh2PasswordDlg::attempt::retry}})
            add(name, [attempt] {
                return std::make_unique<CSsh2PasswordDlg>(QStringLiteral("me"),
                                                          QStringLiteral("box"), attempt);
            });
        add("ssh2 login failed", [] {
            return std::make_unique<CSsh2AuthFailDlg>(QStringLiteral("me"), QStringLiteral("box"));
        });
        for (const auto& [name, known] :
             {std::pair{"ssh2 unknown key", ""}, {"ssh2 changed key", "SHA256:old"}})
            add(name, [known] {
                return std::make_unique<CSsh2HostKeyDlg>(
                    ssh2_host_key_prompt{"box", "ssh-ed25519", "SHA256:new", known});
            });
        for (const auto& [name, retry] :
             {std::pair{"ssh2 passphrase", false}, {"ssh2 passphrase again", true}})
            add(name, [retry] {
                return std::make_unique<CSsh2PassphraseDlg>(QStringLiteral("~/.ssh/id_ed25519"),
                                                            retry);
            });
        add("ssh2 keyboard-interactive", [] {
            return std::make_unique<CSsh2KeyboardDlg>(ssh2_keyboard_prompt{
                "box", "", "", {{"验证码：", true}}, {}}); // the server's words
        });
        add("find", [] { return std::make_unique<CFindDlg>(*parts().terminal); });
        add("session log", [] { return std::make_unique<CLogDlg>(QStringLiteral("会话.log")); });
        add("paste", [] { return std::make_unique<CPasteConfirmDlg>(QStringLiteral("ls\nls")); });
        add("stm32 programmer", [] { return std::make_unique<CStm32ISPDlg>(); });
        add("quarkle", [] { return std::make_unique<CQuarkleDlg>(parts().quarkle_bus); });
        add("about", [] { return std::make_unique<CAboutSheet>(); });
        add("language", [] { return std::make_unique<CLangDlg>(locale_of(1)); });
        add("toolbar customize", [] {
            return std::make_unique<toolbar_customize_dlg>(parts().toolbar, parts().commands);
        });
        add("windows", [] { return std::make_unique<windows_dlg>(parts().sessions); });
        add("colour scheme", [] {
            return std::make_unique<CNewColorSchemeDlg>(builtin_schemes[2].record(), std::nullopt,
                                                        parts().store.ansi_color().plans());
        });
        add("colour scheme name",
            [] { return std::make_unique<CNewColorSchemeNameDlg>(std::vector<std::string>{}); });
        add("colour plan",
            [] { return std::make_unique<CNewColorPlanDlg>(std::vector<std::string>{"VGA"}); });
        add("new category", [] { return std::make_unique<CNewCategoryDlg>(); });
        add("new button", [] {
            return std::make_unique<CNewButtonDlg>(parts().engine, bar_prompts::message_boxes());
        });
        add("script form", [] {
            return std::make_unique<CScriptFormDlg>(
                dialog_request{"脚本", {{"name", "名称", dialog_item_type::edit, {}, "", true}}});
        });
        add("new remote folder", [] {
            return std::make_unique<CFileMoidfyDlg>(CFileMoidfyDlg::mode::create, QString(), 0755);
        });
        add("modify remote file", [] {
            return std::make_unique<CFileMoidfyDlg>(CFileMoidfyDlg::mode::edit,
                                                    QStringLiteral("说明.txt"), 0644);
        });
        add("transfer progress", [] { return std::make_unique<CProgressDlg>(); });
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
