// The main frame's answers to an SSH2 worker's questions: each dialog is
// driven the way a user would, then the transport and the host catalogue
// are checked for what the answer stored.

#include "base/ui/string_table.h"
#include "platform/messages.h"
#include "platform/secret_box.h"
#include "session/host_param.h"
#include "session/ssh2.h"
#include "session/ssh2_jump_route.h"
#include "session/ssh2_login_prompts.h"
#include "session/ui/ssh2_host_key_dlg.h"
#include "session/ui/ssh2_prompts.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>

namespace {

// Runs `act` on the modal dialog as soon as it shows.
void when_shown(std::function<void(QWidget&)> act) {
    // A zero-delay timer fires on the next event loop pass, which is the modal dialog's own loop
    // once it starts. For that reason when_shown must be called before the call that shows the
    // dialog. A failing QVERIFY here leaves only this lambda.
    QTimer::singleShot(0, [act] {
        QWidget* dialog = QApplication::activeModalWidget();
        QVERIFY(dialog);
        act(*dialog);
    });
}

// Gives the first push button whose text matches exactly, or null. Callers click the result
// directly, so a wrong text crashes the test rather than failing it.
QPushButton* button(QWidget& dialog, const QString& text) {
    for (QPushButton* candidate : dialog.findChildren<QPushButton*>())
        if (candidate->text() == text) return candidate;
    return nullptr;
}

QPushButton* ok_button(QWidget& dialog) {
    // Takes the first button box of the dialog; a dialog without one gives a null that the caller
    // then dereferences.
    return dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
}

// The editable field: the password dialog also shows the user name read-only.
QLineEdit* entry(QWidget& dialog) {
    // Gives the first line edit that is not read-only, so the read-only user name shown by the
    // password dialog is skipped.
    for (QLineEdit* field : dialog.findChildren<QLineEdit*>())
        if (!field->isReadOnly()) return field;
    return nullptr;
}

} // namespace

class Ssh2PromptsTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;
    // Both are optional so init() can rebuild them for every test. The box is emplaced first
    // because the catalogue is built over it.
    std::optional<platform::secret_box> box_;
    std::optional<host_param> hosts_;
    host_record record_;
    // Counts calls of the save callback given in context(), so each test can check whether an
    // answer wrote the catalogue; init() resets it to 0.
    int saves_ = 0;

    // The second member points at this test's catalogue and the third counts saves. The first
    // member is null and the last a callable that returns false.
    ssh2_prompt_context context() {
        return {nullptr, &*hosts_, [this] { ++saves_; }, [] { return false; }};
    }
    // Dereferences find_host's result, so the record placed by init() must still be in the
    // catalogue under record_'s uuid.
    const ssh2_param& stored() const { return hosts_->find_host(record_.uuid)->connection.ssh2; }

  private slots:
    void init() {
        box_.emplace((folder_.path() + "/key").toStdString());
        hosts_.emplace(*box_);
        record_ = make_host_record();
        record_.connection.kind = kind_ssh2;
        record_.connection.ssh2.hostname = "example.host";
        record_.connection.ssh2.username = "stored";
        hosts_->root().name = "All Hosts";
        // The record becomes the only node of a root named "All Hosts", which stored() and the
        // jump host test then find.
        hosts_->root().nodes.push_back({record_});
        saves_ = 0;
    }

    // OK follows the field, and "Save user name" writes the catalogue.
    void username_is_stored_and_saved_when_asked() {
        // The transport is built with record_'s uuid, which ties an answer given to it to that
        // catalogue record.
        ssh2 transport(protocol_setup{view_terminal, record_.uuid, "xterm"});
        when_shown([](QWidget& dialog) {
            QCOMPARE(dialog.windowTitle(), QString("Enter SSH2 User Name"));
            // OK stays disabled while the field is empty, and is enabled once text is typed.
            QVERIFY(!ok_button(dialog)->isEnabled());
            entry(dialog)->setText("alice");
            QVERIFY(ok_button(dialog)->isEnabled());
            // The dialog's only check box is ticked; the checks below expect the name to reach the
            // catalogue and exactly one save.
            dialog.findChild<QCheckBox*>()->setChecked(true);
            ok_button(dialog)->click();
        });
        const auto answer =
            answer_ssh2_prompt(WM_SSH2_USERNAME, transport.as_wparam(), 0, context());
        // OK answers 1, and the name reaches both the transport and the stored record.
        QCOMPARE(answer, std::optional<std::intptr_t>(1));
        QCOMPARE(transport.username(), std::string("alice"));
        QCOMPARE(stored().username, std::string("alice"));
        QCOMPARE(saves_, 1);
    }

    // A password entered without "Save password" stays in the transport.
    void password_without_save_leaves_the_catalogue_alone() {
        ssh2 transport(protocol_setup{view_terminal, record_.uuid, "xterm"});
        when_shown([](QWidget& dialog) {
            QCOMPARE(dialog.windowTitle(), QString("Enter SSH2 Password"));
            entry(dialog)->setText("secret");
            ok_button(dialog)->click();
        });
        QCOMPARE(answer_ssh2_prompt(WM_SSH2_PASSWORD, transport.as_wparam(), 0, context()),
                 std::optional<std::intptr_t>(1));
        protocol_param param;
        transport.get_param(param);
        QCOMPARE(param.ssh2.password, std::string("secret"));
        // Without the save box ticked, the stored password stays empty and the save callback is
        // never called.
        QCOMPARE(stored().password, std::string());
        QCOMPARE(saves_, 0);
    }

    void cancel_and_missing_transport_answer_zero() {
        ssh2 transport(protocol_setup{view_terminal, record_.uuid, "xterm"});
        when_shown([](QWidget& dialog) {
            QCOMPARE(dialog.windowTitle(), QString("SSH2 Login Failed"));
            dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
        });
        // Cancel on the login failed dialog answers 0.
        QCOMPARE(answer_ssh2_prompt(WM_SSH2_AUTH_FAILED, transport.as_wparam(), 0, context()),
                 std::optional<std::intptr_t>(0));
        // A zero wparam gives no transport; no when_shown is queued, so the answer 0 must come
        // without any dialog.
        QCOMPARE(answer_ssh2_prompt(WM_SSH2_USERNAME, 0, 0, context()),
                 std::optional<std::intptr_t>(0));
        // A message that is not a prompt gives no answer at all, an empty optional.
        QVERIFY(!answer_ssh2_prompt(WM_PROTOCOL_STATE, 0, 0, context()));
    }

    // The first password prompt only asks; after a refused login and OK to
    // try again, the next one says the password was wrong, and only that one.
    void only_a_retry_says_the_password_was_wrong() {
        ssh2 transport(protocol_setup{view_terminal, record_.uuid, "xterm"});
        transport.set_username("alice");
        // The retries object is shared by every call through asking, so it carries the refused
        // login from one prompt to the next.
        ssh2_retries retries;
        ssh2_prompt_context asking = context();
        asking.retries = &retries;
        const auto wparam = transport.as_wparam();
        QStringList prompts;
        const auto ask_password = [&] {
            when_shown([&prompts](QWidget& dialog) {
                for (const QLabel* label : dialog.findChildren<QLabel*>())
                    prompts << label->text();
                entry(dialog)->setText("secret");
                ok_button(dialog)->click();
            });
            QCOMPARE(answer_ssh2_prompt(WM_SSH2_PASSWORD, wparam, 0, asking),
                     std::optional<std::intptr_t>(1));
        };
        // Both expected texts are built with the same formatter as the dialog, for user alice with
        // an empty second argument, so only the choice of wording is tested.
        const QString first = tr_format(ids::ssh2_password_first_prompt, "alice", "");
        const QString again = tr_format(ids::ssh2_password_prompt, "alice", "");

        ask_password();
        QVERIFY(prompts.contains(first) && !prompts.contains(again));
        // OK on the login failed dialog answers 1, the choice to try again; it must come before
        // the second password prompt.
        when_shown([](QWidget& dialog) { ok_button(dialog)->click(); });
        QCOMPARE(answer_ssh2_prompt(WM_SSH2_AUTH_FAILED, wparam, 0, asking),
                 std::optional<std::intptr_t>(1));
        prompts.clear();
        ask_password();
        QVERIFY(prompts.contains(again) && !prompts.contains(first));
        prompts.clear();
        // The third prompt is back to the first wording: the "wrong password" text is used once
        // for each refused login.
        ask_password();
        QVERIFY(prompts.contains(first));
    }

    // An unknown key offers three answers; a changed one only a warning,
    // whose answer refuses.
    void host_key_answers() {
        ssh2 transport(protocol_setup{view_terminal, record_.uuid, "xterm"});
        // The known fingerprint is empty, so the key counts as unknown; "Accept and Remember"
        // answers host_key_remember.
        ssh2_host_key_prompt prompt{"[127.0.0.1]:2222", "ssh-ed25519", "SHA256:new", ""};
        when_shown([](QWidget& dialog) { button(dialog, "Accept and Remember")->click(); });
        QCOMPARE(answer_ssh2_prompt(WM_SSH2_HOST_KEY, transport.as_wparam(),
                                    reinterpret_cast<std::intptr_t>(&prompt), context()),
                 std::optional<std::intptr_t>(host_key_remember));

        // A known fingerprint that differs from the offered one makes the key a changed one; the
        // dialog then offers a single OK, which answers host_key_refuse.
        prompt.known_fingerprint = "SHA256:old";
        when_shown([](QWidget& dialog) {
            QCOMPARE(dialog.findChildren<QPushButton*>().size(), qsizetype(1));
            button(dialog, "OK")->click();
        });
        QCOMPARE(answer_ssh2_prompt(WM_SSH2_HOST_KEY, transport.as_wparam(),
                                    reinterpret_cast<std::intptr_t>(&prompt), context()),
                 std::optional<std::intptr_t>(host_key_refuse));
    }

    // A passphrase goes into the worker's prompt only: the catalogue and
    // the transport's record never see it. A retry says so; Cancel gives 0.
    void passphrase_reaches_only_the_prompt() {
        ssh2 transport(protocol_setup{view_terminal, record_.uuid, "xterm"});
        // The prompt's address travels as the lparam, and the typed passphrase is written back
        // into that same struct.
        const auto ask = [&](ssh2_passphrase_prompt& prompt) {
            return answer_ssh2_prompt(WM_SSH2_PASSPHRASE, transport.as_wparam(),
                                      reinterpret_cast<std::intptr_t>(&prompt), context());
        };
        ssh2_passphrase_prompt prompt{"/home/me/.ssh/id_ed25519", false, {}};
        when_shown([](QWidget& dialog) {
            QCOMPARE(dialog.windowTitle(), QString("Enter Key Passphrase"));
            QVERIFY(dialog.findChildren<QLabel*>().front()->text().startsWith("Please enter"));
            QCOMPARE(entry(dialog)->echoMode(), QLineEdit::Password);
            QVERIFY(dialog.findChildren<QCheckBox*>().isEmpty());
            entry(dialog)->setText("open sesame");
            ok_button(dialog)->click();
        });
        QCOMPARE(ask(prompt), std::optional<std::intptr_t>(1));
        QCOMPARE(prompt.answer, std::string("open sesame"));
        protocol_param param;
        transport.get_param(param);
        // The transport's password stays empty and nothing is saved: the passphrase lives only in
        // prompt.answer.
        QCOMPARE(param.ssh2.password, std::string());
        QCOMPARE(saves_, 0);

        prompt.retry = true;
        // The answer is cleared before the retry, so the check after Cancel shows Cancel wrote
        // nothing into it.
        prompt.answer.clear();
        when_shown([](QWidget& dialog) {
            QVERIFY(
                dialog.findChildren<QLabel*>().front()->text().startsWith("The passphrase did"));
            dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
        });
        QCOMPARE(ask(prompt), std::optional<std::intptr_t>(0));
        QCOMPARE(prompt.answer, std::string());
    }

    // One field per question, shown or hidden as the server asked, with
    // the server's texts; the answers come back in order.
    void keyboard_interactive_shows_every_question() {
        ssh2 transport(protocol_setup{view_terminal, record_.uuid, "xterm"});
        // The prompt gives a name for the title, two texts, and two questions with their echo
        // flags (true for Code, false for Password), plus an empty list for the answers.
        ssh2_keyboard_prompt prompt{
            "box", "<b>Two steps</b>", "Answer both.", {{"Code:", true}, {"Password:", false}}, {}};
        when_shown([](QWidget& dialog) {
            QCOMPARE(dialog.windowTitle(), QString("SSH2 Login to box"));
            QStringList labels;
            for (const QLabel* label : dialog.findChildren<QLabel*>())
                labels << label->text();
            QCOMPARE(labels,
                     QStringList({"<b>Two steps</b>", "Answer both.", "Code:", "Password:"}));
            // The server's text is shown as plain text, so its <b> tags appear literally rather
            // than being rendered.
            QCOMPARE(dialog.findChildren<QLabel*>().front()->textFormat(), Qt::PlainText);
            const QList<QLineEdit*> fields = dialog.findChildren<QLineEdit*>();
            QCOMPARE(fields.size(), qsizetype(2));
            QCOMPARE(fields[0]->echoMode(), QLineEdit::Normal);
            QCOMPARE(fields[1]->echoMode(), QLineEdit::Password);
            fields[0]->setText("123456");
            fields[1]->setText("secret");
            ok_button(dialog)->click();
        });
        QCOMPARE(answer_ssh2_prompt(WM_SSH2_KEYBOARD, transport.as_wparam(),
                                    reinterpret_cast<std::intptr_t>(&prompt), context()),
                 std::optional<std::intptr_t>(1));
        // The answers come back in question order, the same order as the fields.
        QCOMPARE(prompt.answers, (std::vector<std::string>{"123456", "secret"}));
    }

    // A jump host named like a catalogue host is that host, with its login;
    // any other name is left to be read as user@host:port.
    void a_jump_host_is_looked_up_by_name() {
        // This transport has an empty host id; the lookup goes through the catalogue by name
        // alone.
        ssh2 transport(protocol_setup{view_terminal, "", "xterm"});
        // The only catalogue record is renamed to "gateway", so the query below matches it by
        // name.
        std::get<host_record>(hosts_->root().nodes[0].item).name = "gateway";
        jump_host_query found{"gateway", {}, {}};
        QCOMPARE(answer_ssh2_prompt(WM_SSH2_JUMP_HOST, transport.as_wparam(),
                                    reinterpret_cast<std::intptr_t>(&found), context()),
                 std::optional<std::intptr_t>(1));
        // A match answers 1 and fills the query with that record's uuid and its SSH2 hostname and
        // user name.
        QCOMPARE(found.host_id, record_.uuid);
        QCOMPARE(found.param.hostname, std::string("example.host"));
        QCOMPARE(found.param.username, std::string("stored"));
        // "ops@gateway" matches no catalogue name, so the answer is 0 and the query is left to be
        // read as user@host:port.
        jump_host_query unknown{"ops@gateway", {}, {}};
        QCOMPARE(answer_ssh2_prompt(WM_SSH2_JUMP_HOST, transport.as_wparam(),
                                    reinterpret_cast<std::intptr_t>(&unknown), context()),
                 std::optional<std::intptr_t>(0));
    }
};

QTEST_MAIN(Ssh2PromptsTest)
#include "ssh2_prompts_test.moc"
