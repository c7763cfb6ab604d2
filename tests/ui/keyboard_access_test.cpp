// Use without a mouse and with a screen reader: every control of every
// dialog has a name, the quick-connect dialog tabs in reading order, and
// Shift+F10 opens context menus as the Menu key does.

#include "app/script_engine.h"
#include "app/ui/about_dlg.h"
#include "app/ui/button_bar/new_button_dlg.h"
#include "app/ui/button_bar/new_category_dlg.h"
#include "app/ui/field_labels.h"
#include "app/ui/hosts/host_property_sheet.h"
#include "app/ui/keyboard_context_menu.h"
#include "app/ui/lang_dlg.h"
#include "app/ui/options/options_dlg.h"
#include "app/ui/options/session_options_dlg.h"
#include "app/ui/qt_save_timer.h"
#include "dialog_settings.h"
#include "isp/ui/stm32_isp_dlg.h"
#include "server/tiny_servers.h"
#include "server/ui/server_property_sheet.h"
#include "session/ui/quick_connect_dlg.h"
#include "session/ui/ssh2_auth_fail_dlg.h"
#include "session/ui/ssh2_host_key_dlg.h"
#include "session/ui/ssh2_password_dlg.h"
#include "session/ui/ssh2_username_dlg.h"
#include "terminal/ui/log_dlg.h"
#include "terminal/ui/paste_confirm_dlg.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <functional>
#include <memory>

namespace {

using dialog_factory = std::function<std::unique_ptr<QWidget>()>;

bool is_control(QWidget* widget) {
    return qobject_cast<QAbstractButton*>(widget) || qobject_cast<QLineEdit*>(widget) ||
           qobject_cast<QComboBox*>(widget) || qobject_cast<QAbstractSpinBox*>(widget) ||
           qobject_cast<QAbstractItemView*>(widget) || qobject_cast<QTextEdit*>(widget) ||
           qobject_cast<QPlainTextEdit*>(widget) || qobject_cast<QAbstractSlider*>(widget);
}

// The controls a user can reach with Tab that have no name: what a screen
// reader would say when the focus arrives is empty. Every page of the
// dialog's tabs, page trees and wizards is shown in turn.
QStringList unnamed_controls(QWidget& dialog) {
    QStringList unnamed;
    auto look = [&] {
        for (QWidget* control : dialog.findChildren<QWidget*>()) {
            if (!is_control(control) || !control->isVisibleTo(&dialog) ||
                !(control->focusPolicy() & Qt::TabFocus))
                continue;
            // The edit field of a combo box is named by the combo box.
            if (qobject_cast<QComboBox*>(control->parentWidget())) continue;
            QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(control);
            const QString name =
                QStringLiteral("%1 in %2")
                    .arg(QString::fromLatin1(control->metaObject()->className()),
                         QString::fromLatin1(control->parentWidget()->metaObject()->className()));
            if ((!reader || reader->text(QAccessible::Name).trimmed().isEmpty()) &&
                !unnamed.contains(name))
                unnamed << name;
        }
    };
    look();
    for (QStackedWidget* pages : dialog.findChildren<QStackedWidget*>()) {
        for (int i = 0; i < pages->count(); ++i) {
            pages->setCurrentIndex(i);
            QCoreApplication::processEvents();
            look();
        }
    }
    return unnamed;
}

dialog_settings& shared_settings() {
    static dialog_settings the_settings;
    return the_settings;
}

// Records how its context menu was asked for.
class menu_target : public QLineEdit {
  public:
    int reason = -1;

  protected:
    void contextMenuEvent(QContextMenuEvent* event) override { reason = event->reason(); }
};

} // namespace

Q_DECLARE_METATYPE(dialog_factory)

class keyboard_access_test : public QObject {
    Q_OBJECT
  private slots:
    void every_control_has_a_name_data() {
        QTest::addColumn<dialog_factory>("make");
        auto add = [](const char* name, dialog_factory make) { QTest::newRow(name) << make; };
        add("quick connect", [] { return std::make_unique<CQuickConnectDlg>(); });
        add("language", [] { return std::make_unique<CLangDlg>(QLocale::system()); });
        add("about", [] { return std::make_unique<CAboutSheet>(); });
        add("session log", [] { return std::make_unique<CLogDlg>(QStringLiteral("session.log")); });
        add("paste", [] { return std::make_unique<CPasteConfirmDlg>(QStringLiteral("ls\nls")); });
        add("ssh2 user", [] { return std::make_unique<CSsh2UsernameDlg>(QStringLiteral("box")); });
        add("ssh2 password", [] {
            return std::make_unique<CSsh2PasswordDlg>(QStringLiteral("me"), QStringLiteral("box"),
                                                      CSsh2PasswordDlg::attempt::first);
        });
        add("ssh2 login failed", [] {
            return std::make_unique<CSsh2AuthFailDlg>(QStringLiteral("me"), QStringLiteral("box"));
        });
        add("ssh2 host key", [] {
            return std::make_unique<CSsh2HostKeyDlg>(
                ssh2_host_key_prompt{"box", "ssh-ed25519", "SHA256:abc", ""});
        });
        add("stm32 programmer", [] { return std::make_unique<CStm32ISPDlg>(); });
        add("global options",
            [] { return std::make_unique<COptionsDlg>(shared_settings().store); });
        add("session options", [] {
            host_record host = make_host_record();
            host.connection.kind = kind_ssh2;
            return std::make_unique<CSessionOptionsDlg>(shared_settings().store, host, false);
        });
        add("new host", [] { return std::make_unique<CHostPropertySheet>(make_host_record()); });
        add("tiny server", [] {
            return std::make_unique<CServerPropertySheet>(shared_settings().store,
                                                          shared_settings().servers);
        });
        add("new category", [] { return std::make_unique<CNewCategoryDlg>(); });
        add("new button", [] {
            return std::make_unique<CNewButtonDlg>(shared_settings().engine,
                                                   bar_prompts::message_boxes());
        });
    }
    void every_control_has_a_name() {
        QFETCH(dialog_factory, make);
        field_labels labels; // as the application has
        const std::unique_ptr<QWidget> dialog = make();
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        QCoreApplication::processEvents();
        const QStringList unnamed = unnamed_controls(*dialog);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
    }

    // Tab goes through the fields top to bottom as they are read.
    void quick_connect_tabs_in_reading_order() {
        CQuickConnectDlg dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QWidget* first = dialog.focusWidget();
        QVERIFY(first);
        QWidget* previous = first;
        for (QWidget* next = first->nextInFocusChain(); next != first;
             next = next->nextInFocusChain()) {
            if (!next->isVisible() || !(next->focusPolicy() & Qt::TabFocus) || !next->isEnabled())
                continue;
            const QPoint a = previous->mapTo(&dialog, QPoint(0, 0));
            const QPoint b = next->mapTo(&dialog, QPoint(0, 0));
            QVERIFY2(
                b.y() > a.y() || (b.y() == a.y() && b.x() > a.x()) ||
                    qobject_cast<QAbstractButton*>(next),
                qPrintable(
                    QStringLiteral("%1 after %2").arg(next->objectName(), previous->objectName())));
            previous = next;
        }
    }

    void shift_f10_opens_the_context_menu() {
        keyboard_context_menu menus;
        menu_target field;
        field.show();
        field.activateWindow();
        field.setFocus();
        QVERIFY(QTest::qWaitForWindowActive(&field));
        QTest::keyClick(&field, Qt::Key_F10, Qt::ShiftModifier);
        QCOMPARE(field.reason, int(QContextMenuEvent::Keyboard));
    }
};

QTEST_MAIN(keyboard_access_test)
#include "keyboard_access_test.moc"
