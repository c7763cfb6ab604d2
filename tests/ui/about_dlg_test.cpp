// The About box: its four pages with their texts in both languages, the
// links in its notices, and the two views of the contribution page.

#include "app/ui/about_dlg.h"
#include "base/ui/string_table.h"
#include "base/ui/translator.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>

namespace {

template <typename Page> Page& page(CAboutSheet& sheet, int index) {
    auto* p = qobject_cast<Page*>(sheet.tabs().widget(index));
    Q_ASSERT(p);
    return *p;
}

QString browser_text(QWidget& page) {
    return page.findChild<QTextBrowser*>()->toPlainText();
}
QString browser_html(QWidget& page) {
    return page.findChild<QTextBrowser*>()->toHtml();
}

QLabel* label_starting_with(QWidget& page, const QString& start) {
    for (QLabel* label : page.findChildren<QLabel*>())
        if (label->text().startsWith(start)) return label;
    return nullptr;
}

void switch_language(ui_translator& translator, int key) {
    QVERIFY(translator.install(key));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

} // namespace

class about_dlg_test : public QObject {
    Q_OBJECT
  private slots:
    void has_four_pages_and_only_ok();
    void about_page_shows_version_and_licence();
    void third_party_page_credits_every_library();
    void change_list_follows_the_language();
    void contribution_link_switches_views();
    void switching_language_retranslates_the_sheet();
};

void about_dlg_test::has_four_pages_and_only_ok() {
    CAboutSheet sheet;
    QCOMPARE(sheet.windowTitle(), QStringLiteral("About Vantrel"));
    QStringList titles;
    for (int i = 0; i < sheet.tabs().count(); ++i)
        titles << sheet.tabs().tabText(i);
    QCOMPARE(titles, (QStringList{"About", "Third-Party Notices", "Changes", "Contribution"}));

    QStringList buttons;
    for (QPushButton* b : sheet.findChildren<QPushButton*>())
        if (b->isVisibleTo(&sheet)) buttons << b->text();
    QCOMPARE(buttons, QStringList{"OK"});
}

void about_dlg_test::about_page_shows_version_and_licence() {
    ui_translator translator;
    switch_language(translator, 0);
    CAboutSheet sheet;
    CAboutPage& about = page<CAboutPage>(sheet, 0);
    QStringList version = QStringLiteral(VANTREL_VERSION).split(u'.');
    while (version.size() < 4)
        version << QStringLiteral("0");
    const QString line = QStringLiteral("Vantrel, Version %1, Built ").arg(version.join(u'.'));
    const QLabel* version_line = label_starting_with(about, line);
    QVERIFY(version_line);
    // The build date as each language writes a date: "March 5, 2025", "2025年3月5日".
    const QRegularExpression english_date(QStringLiteral(R"(Built [A-Z][a-z]+ \d{1,2}, \d{4} - )"));
    const QRegularExpression chinese_date(QStringLiteral(R"(\d{4}年\d{1,2}月\d{1,2}日 - )"));
    QVERIFY2(version_line->text().contains(english_date), qPrintable(version_line->text()));
    QVERIFY(browser_text(about).contains(QStringLiteral("MIT License")));
    // The licence's lines, wrapped by hand, flow as one paragraph in the box.
    QVERIFY(browser_text(about).contains(
        QStringLiteral("obtaining a copy of this software and associated documentation files")));

    switch_language(translator, 1);
    QVERIFY2(version_line->text().contains(chinese_date), qPrintable(version_line->text()));
    QVERIFY(browser_text(about).contains(QStringLiteral("特此免费授予任何获得本软件")));
    QVERIFY(browser_text(about).contains(QStringLiteral("副本的人不受限制地处理")));
    QVERIFY(browser_html(about).contains(
        QStringLiteral("href=\"https://opensource.org/license/mit/\"")));
}

void about_dlg_test::third_party_page_credits_every_library() {
    CAboutSheet sheet;
    CThirdPartyPage& notices = page<CThirdPartyPage>(sheet, 1);
    const QString text = browser_text(notices);
    for (int intro :
         {ids::notice_qt, ids::notice_libssh2, ids::notice_openssl, ids::notice_libtelnet,
          ids::notice_lua, ids::notice_libusb, ids::notice_pugixml, ids::notice_adwaita,
          ids::notice_lgpl3, ids::notice_gpl3, ids::notice_lgpl21, ids::notice_apache2})
        QVERIFY2(text.contains(tr_id(intro)), english_text(intro));
    for (const char* holder :
         {"The Qt Company", "Daniel Stenberg", "OpenSSL Project Authors", "public domain",
          "Lua.org, PUC-Rio", "Johannes Erdfelt", "Arseny Kapoulkine", "the GNOME Project",
          "GNU LESSER GENERAL PUBLIC LICENSE", "Apache License"})
        QVERIFY2(text.contains(QLatin1String(holder)), holder);
    // A web address ends before the full stop that ends its sentence.
    QVERIFY(browser_html(notices).contains(
        QStringLiteral("href=\"https://www.openssl.org/source/license.html\"")));
}

void about_dlg_test::change_list_follows_the_language() {
    CAboutSheet sheet;
    auto* changes = page<CChangeListPage>(sheet, 2).findChild<QTextBrowser*>();
    QVERIFY(changes->toPlainText().startsWith(QStringLiteral("Vantrel 0.1.0")));

    ui_translator translator;
    switch_language(translator, 1);
    QVERIFY(changes->toPlainText().contains(QStringLiteral("开发中")));
}

void about_dlg_test::contribution_link_switches_views() {
    CAboutSheet sheet;
    CContributionPage& contribution = page<CContributionPage>(sheet, 3);
    auto* link = contribution.findChild<QLabel*>(QStringLiteral("toggle_link"));
    auto* contributors = contribution.findChild<QGroupBox*>();
    auto* note = label_starting_with(contribution, QStringLiteral("Contributors' names"));
    QVERIFY(link && contributors && note);

    QVERIFY(contributors->isVisibleTo(&contribution));
    QVERIFY(!note->isVisibleTo(&contribution));
    QVERIFY(link->text().contains(QStringLiteral("Click here to donate!")));

    emit link->linkActivated(QStringLiteral("#"));
    QVERIFY(!contributors->isVisibleTo(&contribution));
    QVERIFY(note->isVisibleTo(&contribution));
    QVERIFY(link->text().contains(QStringLiteral("Click here to show the contributors!")));

    emit link->linkActivated(QStringLiteral("#"));
    QVERIFY(contributors->isVisibleTo(&contribution));
    QVERIFY(link->text().contains(QStringLiteral("Click here to donate!")));
}

void about_dlg_test::switching_language_retranslates_the_sheet() {
    CAboutSheet sheet;
    ui_translator translator;
    switch_language(translator, 1);
    QCOMPARE(sheet.windowTitle(), QStringLiteral("关于 Vantrel"));
    QCOMPARE(sheet.tabs().tabText(0), QStringLiteral("关于"));
    QCOMPARE(sheet.tabs().tabText(3), QStringLiteral("贡献"));
    QVERIFY(label_starting_with(page<CAboutPage>(sheet, 0), QStringLiteral("Vantrel，版本 ")));
    QVERIFY(label_starting_with(page<CContributionPage>(sheet, 3), QStringLiteral("贡献者的名字")));

    switch_language(translator, 0);
    QCOMPARE(sheet.tabs().tabText(0), QStringLiteral("About"));
}

QTEST_MAIN(about_dlg_test)
#include "about_dlg_test.moc"
