// The Button Bar: what a click sends, the ">>" menu, the category and
// button commands with their rules, the button design dialog with its
// samples and Test, and a script form's columns and OK rule. One test goes
// all the way from a click through the main frame to an echo session.

#include "app/param_store.h"
#include "app/script_samples.h"
#include "app/ui/button_bar/button_bar.h"
#include "app/ui/button_bar/icon_button.h"
#include "app/ui/button_bar/new_button_dlg.h"
#include "app/ui/button_bar/new_category_dlg.h"
#include "app/ui/button_bar/script_form_dlg.h"
#include "app/ui/document_templates.h"
#include "app/ui/main_frame.h"
#include "app/ui/profile.h"
#include "app/ui/qt_save_timer.h"
#include "base/ui/string_table.h"
#include "base/ui/translator.h"
#include "support/echo_of.h"
#include "support/screen_rows.h"
#include "terminal/file_logger.h"
#include "terminal/send_queue.h"
#include "terminal/ui/terminal_view.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

namespace {

// Everything queued so far, as the session worker would take it.
std::string drain(send_queue& queue) {
    std::string bytes;
    std::array<char, 128> buffer{};
    while (std::size_t count = queue.GetSendData(buffer, std::chrono::milliseconds(0)))
        bytes.append(buffer.data(), count);
    return bytes;
}

using button_list = std::vector<std::pair<std::string, std::string>>; // label, script

// A bar on a record of its own holding `buttons`, sending into `queue`
// while `terminal` is set; its dialogs and questions are answered by the test.
struct bar_fixture {
    explicit bar_fixture(const button_list& buttons = {}, int width = 800) {
        for (const auto& [label, script] : buttons)
            record.add_button(label, 0, "", script);
        bar = std::make_unique<CButtonBar>(
            record, [this] { ++saves; },
            [this] {
                return terminal ? std::vector<send_queue*>{&queue} : std::vector<send_queue*>{};
            });
        bar->set_prompts({[this](QDialog& dialog) {
                              return fill(dialog) ? QDialog::Accepted : QDialog::Rejected;
                          },
                          [this](const QString& text, const QString&) {
                              questions << text;
                              return answer;
                          },
                          [this](const QString& text, const QString&) { errors << text; }});
        bar->resize(width, 35);
        bar->show();
    }

    button_bar_param record;
    send_queue queue;
    bool terminal = true;
    int saves = 0;
    std::unique_ptr<CButtonBar> bar;
    std::function<bool(QDialog&)> fill = [](QDialog&) { return false; };
    QStringList questions;
    QStringList errors;
    bool answer = true;
};

template <typename T> T& as(QObject& object) {
    return *qobject_cast<T*>(&object);
}

// The dialog answer that names a category `name` and presses OK.
std::function<bool(QDialog&)> name_category(const QString& name) {
    return [name](QDialog& dialog) {
        as<CNewCategoryDlg>(dialog).name_edit().setText(name);
        return true;
    };
}

QStringList combo_items(QComboBox& combo) {
    QStringList items;
    for (int i = 0; i < combo.count(); ++i)
        items << combo.itemText(i);
    return items;
}

QAction* entry(QMenu& menu, int text) {
    for (QAction* action : menu.actions())
        if (action->text() == tr_id(text)) return action;
    return nullptr;
}

// Whether the bar says how to add a button, as it does over an empty category.
bool hint_shown(CButtonBar& bar) {
    for (QLabel* label : bar.findChildren<QLabel*>())
        if (label->text() == tr_id(ids::bar_empty_hint)) return label->isVisible();
    return false;
}

std::vector<std::string> labels(const button_category& category) {
    std::vector<std::string> labels;
    for (const auto& button : category.buttons)
        labels.push_back(button->label);
    return labels;
}

} // namespace

class button_bar_test : public QObject {
    Q_OBJECT
  private slots:
    void a_click_sends_what_the_script_produced_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("terminal");
        QTest::addColumn<QString>("sent");
        QTest::newRow("plain line, CR dropped") << "ls -l\r\n" << true << "ls -l\n";
        QTest::newRow("text and a block") << "echo <% nprint(6*7) %>\r\n" << true << "echo 42\n";
        QTest::newRow("failing script") << "a<% error('no') %>b" << true << "";
        QTest::newRow("no terminal") << "ls\n" << false << "";
    }
    void a_click_sends_what_the_script_produced() {
        QFETCH(QString, script);
        QFETCH(bool, terminal);
        QFETCH(QString, sent);
        bar_fixture f({{"run", script.toStdString()}});
        f.terminal = terminal;
        QTest::mouseClick(f.bar->shown_buttons().at(0), Qt::LeftButton);
        QCOMPARE(QString::fromStdString(drain(f.queue)), sent);
        QVERIFY(f.errors.isEmpty()); // a failing script shows nothing
    }

    // The whole way: a click in the frame's bar reaches the echo session of
    // the active tab and comes back on its screen.
    void a_button_reaches_the_echo_session_of_the_active_tab() {
        QTemporaryDir dir;
        qputenv("APPDATA", dir.path().toUtf8());
        profile::use_folder(dir.path().toStdString());
        qt_save_timer timer;
        param_store store(dir.path().toStdString(), timer);
        store.button_bar().add_button("hello", 1, "says hello", "echo <% nprint('bar', 7) %>\r\n");
        file_logger logger;
        document_templates templates;
        templates.add(view_terminal,
                      [&](const host_record& host) { return new CTerminalView(host, logger); });
        ui_translator translator;
        CMainFrame frame(store, templates, translator);
        frame.resize(1000, 700);
        frame.show();

        host_record host = make_host_record();
        host.name = "echo";
        host.connection.kind = kind_echo;
        host.connection.echo.file = VANTREL_FIXTURES "/replay_small.cap";
        QVERIFY(frame.open_session(host));
        auto* view = qobject_cast<CTerminalView*>(frame.mdi().subWindowList().at(0)->widget());
        QVERIFY(QTest::qWaitFor([&] {
            const auto* replay = test_support::echo_of(*view);
            return view->connected() && replay && !replay->replaying();
        }));

        CButtonBar& bar = frame.docks().button_bar();
        QCOMPARE(bar.shown_buttons().at(0)->toolTip(), QStringLiteral("says hello"));
        QTest::mouseClick(bar.shown_buttons().at(0), Qt::LeftButton);
        auto screen_shows = [&](std::u16string_view text) {
            for (const std::u16string& row : test_support::screen_rows(view->session()))
                if (row.find(text) != std::u16string::npos) return true;
            return false;
        };
        QVERIFY(QTest::qWaitFor([&] { return screen_shows(u"echo bar7"); }));
    }

    void buttons_that_do_not_fit_are_listed_behind_more() {
        button_list buttons;
        for (int i = 0; i < 120; ++i)
            buttons.emplace_back("button " + std::to_string(i),
                                 "<% nprint(" + std::to_string(i) + ") %>");
        bar_fixture f(buttons, 400);
        CButtonBar& bar = *f.bar;
        QVERIFY(bar.more_button().isVisible());
        const int hidden = bar.first_hidden();
        QVERIFY(hidden > 0);
        const std::vector<CIconButton*> windows = bar.shown_buttons();
        QVERIFY(windows[hidden - 1]->isVisible());
        QVERIFY(!windows[hidden]->isVisible());
        QVERIFY(windows[hidden - 1]->geometry().right() < bar.more_button().geometry().left());

        // Every hidden button is listed and runs, also those past the hundredth.
        std::unique_ptr<QMenu> more = bar.overflow_menu();
        QCOMPARE(more->actions().size(), 120 - hidden);
        QCOMPARE(more->actions().first()->text(), QStringLiteral("button %1").arg(hidden));
        more->actions().last()->trigger();
        QCOMPARE(drain(f.queue), std::string("119"));

        bar.resize(100000, 35);
        QVERIFY(!bar.more_button().isVisible());
        QCOMPARE(bar.first_hidden(), -1);
        QVERIFY(windows.back()->isVisible());
    }

    void category_rules() {
        bar_fixture f;
        QComboBox& combo = f.bar->category_combo();
        QVERIFY(hint_shown(*f.bar));
        std::unique_ptr<QMenu> menu = f.bar->context_menu({5, 5});
        QVERIFY(!entry(*menu, ids::bar_edit_category)->isEnabled()); // on "Default"
        QVERIFY(!entry(*menu, ids::bar_delete_category)->isEnabled());

        f.fill = name_category(QStringLiteral("Default"));
        f.bar->run_command(CButtonBar::ID_CATEGORY_NEW);
        QCOMPARE(f.errors, QStringList{tr_id(ids::name_not_allowed)});
        QCOMPARE(f.record.categories.size(), std::size_t(1));
        QCOMPARE(f.saves, 0);

        f.fill = name_category(QStringLiteral("Net"));
        f.bar->run_command(CButtonBar::ID_CATEGORY_NEW);
        QCOMPARE(combo_items(combo), (QStringList{"Default", "Net"}));
        QCOMPARE(combo.currentIndex(), 1);
        QCOMPARE(f.record.active_category, 1);
        QVERIFY(f.saves > 0);
        menu = f.bar->context_menu({5, 5});
        QVERIFY(entry(*menu, ids::bar_delete_category)->isEnabled());

        f.fill = name_category(QStringLiteral("Default")); // not as a new name either
        f.bar->run_command(CButtonBar::ID_CATEGORY_EDIT);
        QCOMPARE(f.record.categories[1]->category_name, std::string("Net"));
        f.fill = name_category(QStringLiteral("Lab"));
        f.bar->run_command(CButtonBar::ID_CATEGORY_EDIT);
        QCOMPARE(combo_items(combo), (QStringList{"Default", "Lab"}));
        QCOMPARE(f.record.categories[1]->category_name, std::string("Lab"));

        f.fill = [](QDialog& dialog) {
            as<CNewButtonDlg>(dialog).name().setText(QStringLiteral("in lab"));
            return true;
        };
        f.bar->run_command(CButtonBar::ID_BUTTON_NEW);
        QCOMPARE(labels(*f.record.categories[1]), std::vector<std::string>{"in lab"});
        QCOMPARE(f.bar->shown_buttons().size(), std::size_t(1));
        QVERIFY(!hint_shown(*f.bar));

        f.answer = false;
        f.bar->run_command(CButtonBar::ID_CATEGORY_DELETE);
        QCOMPARE(f.record.categories.size(), std::size_t(2));
        f.answer = true;
        f.saves = 0;
        f.bar->run_command(CButtonBar::ID_CATEGORY_DELETE);
        QCOMPARE(f.questions.last(), tr_id(ids::confirm_delete_category));
        QCOMPARE(combo_items(combo), QStringList{"Default"});
        QCOMPARE(f.record.active_category, 0);
        QCOMPARE(f.record.categories.size(), std::size_t(1));
        QVERIFY(f.saves > 0);
        QVERIFY(f.bar->shown_buttons().empty());
        QVERIFY(hint_shown(*f.bar));

        // The user's choice in the combo shows that category and is kept.
        f.fill = name_category(QStringLiteral("Net"));
        f.bar->run_command(CButtonBar::ID_CATEGORY_NEW);
        combo.setCurrentIndex(0);
        emit combo.activated(0);
        QCOMPARE(f.record.active_category, 0);
    }

    void button_commands_act_on_the_button_under_the_pointer() {
        bar_fixture f({{"a", "1"}, {"b", "2"}, {"c", "3"}});
        button_category& shown = *f.record.categories[0];
        auto at = [&](int index) { return f.bar->shown_buttons().at(index)->geometry().center(); };

        std::unique_ptr<QMenu> menu = f.bar->context_menu({5, 5}); // over the combo
        QVERIFY(!entry(*menu, ids::bar_edit_button)->isEnabled());
        QVERIFY(!entry(*menu, ids::bar_move_left)->isEnabled());
        QVERIFY(!entry(*menu, ids::bar_paste_button)->isEnabled());

        f.bar->context_menu(at(0));
        f.bar->run_command(CButtonBar::ID_BUTTON_MOVE_LEFT); // the first stays first
        f.bar->run_command(CButtonBar::ID_BUTTON_MOVE_RIGHT);
        QCOMPARE(labels(shown), (std::vector<std::string>{"b", "a", "c"}));
        QVERIFY(f.bar->shown_buttons()[0]->geometry().left() <
                f.bar->shown_buttons()[1]->geometry().left());
        QCOMPARE(f.bar->shown_buttons()[1]->label(), QStringLiteral("a"));

        f.fill = [](QDialog& dialog) {
            auto& design = as<CNewButtonDlg>(dialog);
            design.name().setText(QStringLiteral("b2"));
            design.script().setPlainText(QStringLiteral("two\n"));
            return true;
        };
        f.bar->context_menu(at(0));
        f.bar->run_command(CButtonBar::ID_BUTTON_EDIT);
        QCOMPARE(shown.buttons[0]->label, std::string("b2"));
        QCOMPARE(f.bar->shown_buttons()[0]->label(), QStringLiteral("b2"));
        QTest::mouseClick(f.bar->shown_buttons()[0], Qt::LeftButton);
        QCOMPARE(drain(f.queue), std::string("two\n"));

        // Copy, paste, then delete the copied button: nothing is left to paste.
        f.bar->context_menu(at(2));
        f.bar->run_command(CButtonBar::ID_BUTTON_COPY);
        f.bar->run_command(CButtonBar::ID_BUTTON_PASTE);
        QCOMPARE(labels(shown), (std::vector<std::string>{"b2", "a", "c", "c"}));
        f.bar->context_menu(at(2));
        f.bar->run_command(CButtonBar::ID_BUTTON_DELETE);
        QCOMPARE(f.questions.last(), tr_id(ids::confirm_delete_button));
        QCOMPARE(labels(shown), (std::vector<std::string>{"b2", "a", "c"}));
        QCOMPARE(f.bar->shown_buttons().size(), std::size_t(3));
        menu = f.bar->context_menu({5, 5});
        QVERIFY(!entry(*menu, ids::bar_paste_button)->isEnabled());
        f.bar->run_command(CButtonBar::ID_BUTTON_PASTE);
        QCOMPARE(shown.buttons.size(), std::size_t(3));
    }

    // The samples go in at the caret; Test runs the dialog sample through a
    // form answered with its defaults, and shows why a script failed.
    void button_design_tests_its_script() {
        script_engine engine;
        bar_prompts prompts{[](QDialog& dialog) {
                                auto& form = as<CScriptFormDlg>(dialog);
                                return form.ok_button().isEnabled() ? QDialog::Accepted
                                                                    : QDialog::Rejected;
                            },
                            [](const QString&, const QString&) { return true; },
                            [](const QString&, const QString&) {}};
        CNewButtonDlg design(engine, prompts);
        QVERIFY(!design.ok_button().isEnabled());
        design.name().setText(QStringLiteral("  "));
        QVERIFY(!design.ok_button().isEnabled());
        design.name().setText(QStringLiteral(" x "));
        QVERIFY(design.ok_button().isEnabled());

        design.script().setPlainText(QStringLiteral("before\nafter"));
        QTextCursor caret = design.script().textCursor();
        caret.setPosition(7); // the start of "after"
        design.script().setTextCursor(caret);
        design.insert_sample(dialog_sample);
        const QString script = design.script().toPlainText();
        QVERIFY(script.startsWith(QStringLiteral("before\n<%\npara={")));
        QVERIFY(script.endsWith(QStringLiteral("end\n%>after")));

        design.script().setPlainText(
            QString::fromLatin1(dialog_sample.data(), dialog_sample.size()));
        design.test();
        QCOMPARE(design.output().toPlainText(),
                 QStringLiteral("echo 'Your name is Your Name and you are female!'\n"));

        design.script().setPlainText(QStringLiteral("<% local x = %>"));
        design.test();
        QVERIFY(design.output().toPlainText().startsWith(tr_id(ids::run_script_failed)));
        QVERIFY(design.output().toPlainText().size() > tr_id(ids::run_script_failed).size());
    }

    // A script that never ends is offered to be stopped after five seconds.
    void an_endless_script_can_be_stopped() {
        bar_fixture f(button_list{{"loop", "a<% while true do end %>"}});
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(f.bar->shown_buttons().at(0), Qt::LeftButton);
        QCOMPARE(f.questions.size(), 1);
        QVERIFY(clock.elapsed() >= 5000);
        QCOMPARE(drain(f.queue), std::string());
    }

    void script_form_columns_and_ok_rule() {
        dialog_request request{"Twelve", {}};
        for (int i = 0; i < 12; ++i)
            request.items.push_back(
                {"f" + std::to_string(i), "Field", dialog_item_type::edit, {}, "", false});
        CScriptFormDlg wide(request);
        QVERIFY(wide.columns() > 1);
        QVERIFY(wide.width() > wide.height());

        dialog_request two{"",
                           {{"name", "Name", dialog_item_type::edit, {}, "", true},
                            {"sex",
                             "Sex",
                             dialog_item_type::droplist,
                             {"male", "female", "male"},
                             "male",
                             false}}};
        CScriptFormDlg form(two);
        QCOMPARE(form.columns(), 1);
        QCOMPARE(as<QComboBox>(form.input(1)).currentIndex(),
                 2); // the last equal option
        QVERIFY(!form.ok_button().isEnabled());
        auto& name = as<QLineEdit>(form.input(0));
        name.setText(QStringLiteral("   "));
        QVERIFY(!form.ok_button().isEnabled());
        name.setText(QStringLiteral("  x"));
        QVERIFY(form.ok_button().isEnabled());
        QCOMPARE(form.texts(), (std::vector<std::string>{"  x", "male"}));
    }
};

QTEST_MAIN(button_bar_test)
#include "button_bar_test.moc"
