// The language question of the first start, and the switch of the user
// interface language while windows are open.

#include "app/ui/lang_dlg.h"
#include "base/ui/string_table.h"
#include "base/ui/translator.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>

class lang_dlg_test : public QObject {
    Q_OBJECT
  private slots:
    void preselects_the_preferred_language_data();
    void preselects_the_preferred_language();
    void ok_returns_the_chosen_key();
    void switching_retranslates_open_windows();
    void removing_the_translator_brings_english_back();
};

void lang_dlg_test::preselects_the_preferred_language_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("key");
    QTest::newRow("US English") << "en_US" << 0;
    QTest::newRow("Simplified Chinese") << "zh_CN" << 1;
    QTest::newRow("Chinese without territory") << "zh" << 1;
    QTest::newRow("Traditional Chinese is not ours") << "zh_TW" << 0;
    QTest::newRow("British English") << "en_GB" << 0;
    QTest::newRow("German") << "de_DE" << 0;
}

void lang_dlg_test::preselects_the_preferred_language() {
    QFETCH(QString, locale);
    QFETCH(int, key);
    CLangDlg dlg{QLocale(locale)};
    auto* languages = dlg.findChild<QComboBox*>();
    QCOMPARE(languages->count(), 2);
    QCOMPARE(languages->itemText(0), QStringLiteral("English"));
    QCOMPARE(languages->itemText(1), QStringLiteral("简体中文"));
    QCOMPARE(dlg.chosen_key(), key);
}

void lang_dlg_test::ok_returns_the_chosen_key() {
    CLangDlg dlg{QLocale(QLocale::English, QLocale::UnitedStates)};
    dlg.findChild<QComboBox*>()->setCurrentIndex(1);
    dlg.show();
    QTest::mouseClick(dlg.findChild<QPushButton*>(), Qt::LeftButton);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(dlg.chosen_key(), 1);
}

void lang_dlg_test::switching_retranslates_open_windows() {
    CLangDlg dlg{QLocale::c()};
    ui_translator translator;

    QVERIFY(translator.install(1));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(dlg.windowTitle(), QStringLiteral("选择语言"));
    QCOMPARE(dlg.findChild<QPushButton*>()->text(), QStringLiteral("确定"));
    QCOMPARE(current_language(), 1);
    QCOMPARE(tr_id(ids::confirm_close_all), QStringLiteral("确定要关闭所有这些会话吗？"));

    QVERIFY(translator.install(0));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Select Language"));
    QCOMPARE(current_language(), 0);
}

void lang_dlg_test::removing_the_translator_brings_english_back() {
    CLangDlg dlg{QLocale::c()};
    {
        ui_translator translator;
        QVERIFY(translator.install(1));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(dlg.windowTitle(), QStringLiteral("选择语言"));
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Select Language"));
}

QTEST_MAIN(lang_dlg_test)
#include "lang_dlg_test.moc"
