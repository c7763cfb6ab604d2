// The page sheet: which buttons it shows and where, and how Apply and OK
// carry the pages' changes.

#include "base/ui/my_sheet.h"
#include "base/ui/string_ids.h"

#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

// A page whose apply succeeds or fails as the test says, and counts calls.
class scripted_page : public CMyPage {
  public:
    using CMyPage::CMyPage;
    bool apply_page() override {
        ++applied;
        return succeed && CMyPage::apply_page();
    }
    bool succeed = true;
    int applied = 0;
};

class sheet : public CMySheet {
  public:
    explicit sheet(int style) : CMySheet(ids::tiny_server_sheet, style) {
        for (scripted_page* page : pages)
            add_page(page);
    }
    scripted_page* pages[3] = {new scripted_page(ids::page_dhcp), new scripted_page(ids::page_tftp),
                               new scripted_page(ids::page_http)};
};

QPushButton* button(CMySheet& s, const char* text) {
    for (QPushButton* b : s.findChildren<QPushButton*>())
        if (b->text() == QLatin1String(text)) return b;
    return nullptr;
}

} // namespace

class my_sheet_test : public QObject {
    Q_OBJECT
  private slots:
    void shows_its_pages_on_tabs();
    void buttons_keep_to_the_corner_data();
    void buttons_keep_to_the_corner();
    void apply_follows_the_changed_pages();
    void apply_stops_at_the_first_failing_page();
    void ok_closes_only_when_every_page_applied();
};

void my_sheet_test::shows_its_pages_on_tabs() {
    sheet s(CMySheet::ok_button);
    QCOMPARE(s.windowTitle(), QStringLiteral("Tiny Server"));
    QCOMPARE(s.tabs().count(), 3);
    QCOMPARE(s.tabs().tabText(0), QStringLiteral("DHCP"));
    QCOMPARE(s.tabs().tabText(2), QStringLiteral("HTTP"));
    QCOMPARE(s.tabs().currentIndex(), 0);
}

void my_sheet_test::buttons_keep_to_the_corner_data() {
    QTest::addColumn<int>("style");
    QTest::addColumn<QStringList>("shown"); // left to right
    QTest::newRow("OK alone") << int(CMySheet::ok_button) << QStringList{"OK"};
    QTest::newRow("OK and Cancel")
        << int(CMySheet::ok_button | CMySheet::cancel_button) << QStringList{"OK", "Cancel"};
    QTest::newRow("all three") << int(CMySheet::ok_button | CMySheet::cancel_button |
                                      CMySheet::apply_button)
                               << QStringList{"OK", "Cancel", "Apply"};
}

void my_sheet_test::buttons_keep_to_the_corner() {
    QFETCH(int, style);
    QFETCH(QStringList, shown);
    sheet s(style);
    s.resize(600, 400);
    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));

    QList<QPushButton*> visible;
    for (QPushButton* b : s.findChildren<QPushButton*>())
        if (b->isVisible()) visible << b;
    std::ranges::sort(visible, {}, [](QPushButton* b) { return b->x(); });
    QStringList texts;
    for (QPushButton* b : visible)
        texts << b->text();
    QCOMPARE(texts, shown);
    // The last one sits in the corner, where Apply sits when it is there.
    QVERIFY(s.width() - visible.last()->geometry().right() < 30);
}

void my_sheet_test::apply_follows_the_changed_pages() {
    sheet s(CMySheet::ok_button | CMySheet::cancel_button | CMySheet::apply_button);
    QPushButton* apply = button(s, "Apply");
    QVERIFY(!apply->isEnabled());

    s.pages[1]->set_modified(true);
    QVERIFY(apply->isEnabled());

    apply->click();
    QCOMPARE(s.pages[0]->applied, 0); // unchanged pages are left alone
    QCOMPARE(s.pages[1]->applied, 1);
    QVERIFY(!s.pages[1]->modified());
    QVERIFY(!apply->isEnabled());
}

void my_sheet_test::apply_stops_at_the_first_failing_page() {
    sheet s(CMySheet::ok_button | CMySheet::apply_button);
    for (scripted_page* page : s.pages)
        page->set_modified(true);
    s.pages[1]->succeed = false;

    QVERIFY(!s.apply());
    QCOMPARE(s.pages[0]->applied, 1);
    QVERIFY(!s.pages[0]->modified());
    QCOMPARE(s.pages[1]->applied, 1);
    QVERIFY(s.pages[1]->modified());
    QCOMPARE(s.pages[2]->applied, 0);
    QVERIFY(button(s, "Apply")->isEnabled());
}

void my_sheet_test::ok_closes_only_when_every_page_applied() {
    sheet s(CMySheet::ok_button | CMySheet::cancel_button);
    s.pages[2]->set_modified(true);
    s.pages[2]->succeed = false;
    s.show();

    button(s, "OK")->click();
    QVERIFY(s.isVisible());

    s.pages[2]->succeed = true;
    button(s, "OK")->click();
    QVERIFY(!s.isVisible());
    QCOMPARE(s.result(), int(QDialog::Accepted));
}

QTEST_MAIN(my_sheet_test)
#include "my_sheet_test.moc"
