// The string table and its translations: every text exists in English and
// in Chinese, a translation never changes what its format expects, and the
// texts users know stay exactly as they are.

#include "base/ui/string_table.h"
#include "same_in_both_languages.h"

#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

namespace {

QStringList conversions(const QString& format) {
    static const QRegularExpression conversion(
        QStringLiteral(R"(%[-+ #0]*\d*(?:\.\d+)?(?:ll|l|h)?[diouxXcsfeg])"));
    QStringList found;
    for (const QRegularExpressionMatch& m : conversion.globalMatch(format))
        found << m.captured();
    return found;
}

} // namespace

class string_table_test : public QObject {
    Q_OBJECT
  private slots:
    void every_text_is_translated();
    void translations_keep_formats_and_mnemonics();
    void texts_users_know_are_kept();
    void lookups_find_every_entry();
};

void string_table_test::every_text_is_translated() {
    QTranslator chinese, english;
    QVERIFY(chinese.load(QStringLiteral(":/i18n/vantrel_zh_CN.qm")));
    QVERIFY(english.load(QStringLiteral(":/i18n/vantrel_en.qm")));
    for (const string_entry& entry : string_table()) {
        const QString source = QString::fromUtf8(entry.english);
        QVERIFY2(!source.isEmpty(), qPrintable(QString::number(entry.id)));
        const QString zh = chinese.translate(string_context, entry.english);
        QVERIFY2(!zh.isEmpty(), qPrintable(QStringLiteral("%1 has no Chinese").arg(entry.id)));
        QVERIFY2((zh == source) == reads_the_same(source),
                 qPrintable(QStringLiteral("%1: %2").arg(entry.id).arg(zh)));
        QCOMPARE(english.translate(string_context, entry.english), source);
    }
}

void string_table_test::translations_keep_formats_and_mnemonics() {
    QTranslator chinese;
    QVERIFY(chinese.load(QStringLiteral(":/i18n/vantrel_zh_CN.qm")));
    for (const string_entry& entry : string_table()) {
        const QString source = QString::fromUtf8(entry.english);
        const QString zh = chinese.translate(string_context, entry.english);
        QCOMPARE(conversions(zh), conversions(source));
        QCOMPARE(zh.count(u'&'), source.count(u'&'));
    }
}

void string_table_test::texts_users_know_are_kept() {
    const struct {
        int id;
        const char* text;
    } known[] = {
        {ids::ole_init_failed, "OLE initialization failed.  Make sure that the OLE libraries "
                               "are the correct version."},
        {ids::host_select_prompt, "Please select the target host:"},
        {ids::quarkle_title, "Quarkle Manager"},
        {ids::wizard_intro,
         "This wizard will help you create a new session for connecting to the remote server."},
        {ids::scheme_confirm_delete,
         "Sessions using this scheme will default to Monochrome.\nDo you still want to delete it?"},
        {ids::status_size, "%u Rows, %u Cols"},
        {ids::confirm_close_all, "Are you sure you want to close all these sessions?"},
        {ids::about_version_line, "%s, Version %d.%d.%d.%d, Built %s - %s"},
        {ids::about_donate_link, "<a>Click here to donate!</a>"},
        {ids::menu_text(32854), "T&iny Server Tracer"},
    };
    for (const auto& [id, text] : known)
        QCOMPARE(english_text(id), text);
}

void string_table_test::lookups_find_every_entry() {
    for (const string_entry& entry : string_table()) {
        QCOMPARE(english_text(entry.id), entry.english);
        QCOMPARE(tr_id(entry.id), QString::fromUtf8(entry.english)); // no translation installed
    }
    QCOMPARE(english_text(1), nullptr);
    QVERIFY(tr_id(ids::menu_base).isNull());
}

QTEST_GUILESS_MAIN(string_table_test)
#include "string_table_test.moc"
