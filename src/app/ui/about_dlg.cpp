#include "about_dlg.h"

#include "base/ui/string_table.h"
#include "base/ui/translator.h"

#include <QApplication>
#include <QDate>
#include <QEvent>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

namespace {

constexpr char product_name[] = "Vantrel";
constexpr char home_page[] = "https://vantrel.example/";
constexpr int chinese = 1; // language_table key

QString resource_text(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Of a text that comes in both languages, the one for the user interface.
QString localized_resource_text(const QString& stem) {
    return resource_text(stem + (current_language() == chinese ? "_zh_CN.txt" : "_en.txt"));
}

bool wide(QChar c) {
    return c.unicode() >= 0x2e80; // Chinese characters and punctuation
}

// Columns a line takes in a monospaced text: two for a Chinese character.
int columns(const QString& line) {
    int width = 0;
    for (const QChar c : line)
        width += wide(c) ? 2 : 1;
    return width;
}

// Joins two lines of one paragraph: with a space, except between two
// Chinese characters, which are written without one.
void join_line(QString& paragraph, const QString& line) {
    if (!paragraph.isEmpty() && !(wide(paragraph.back()) && wide(line.front()))) paragraph += u' ';
    paragraph += line;
}

// Plain text, wrapped by hand at some width, as HTML paragraphs that the
// browser wraps to its own. A line break is the wrapping's, and is dropped,
// when the line filled most of the width or the next word would not have
// fitted on it; a shorter line (a title, a name, an address) keeps its
// break, and so does a line before a list item or numbered clause. A blank
// line ends a paragraph. Every web address becomes a link.
QString flowing_html(const QString& text) {
    static const QRegularExpression item(QStringLiteral(R"(^([-*]|\(?[0-9a-zA-Z]{1,3}[.)])\s)"));
    static const QRegularExpression address(
        QStringLiteral(R"((https?://[^\s<>"&]*[^\s<>"&.,;:)]))"));
    const QStringList raw_lines = text.split(u'\n');
    int width = 0;
    for (const QString& raw : raw_lines)
        width = std::max(width, columns(raw.trimmed()));
    const auto wrapped_after = [width](const QString& line, const QString& next) {
        const QString next_word = wide(next.front()) ? next.left(1) : next.section(u' ', 0, 0);
        return columns(line) * 4 >= width * 3 || columns(line) + 1 + columns(next_word) > width;
    };

    QStringList paragraphs;
    QStringList lines; // of the paragraph being read
    QString line, previous;
    const auto end_line = [&] {
        if (!line.isEmpty()) lines << line;
        line.clear();
    };
    const auto end_paragraph = [&] {
        end_line();
        if (!lines.isEmpty()) paragraphs << QStringLiteral("<p>%1</p>").arg(lines.join("<br>"));
        lines.clear();
    };
    for (const QString& raw : raw_lines) {
        const QString trimmed = raw.trimmed();
        if (trimmed.isEmpty()) {
            end_paragraph();
        } else {
            if (item.match(trimmed).hasMatch() ||
                (!line.isEmpty() && !wrapped_after(previous, trimmed)))
                end_line();
            join_line(line, trimmed.toHtmlEscaped());
        }
        previous = trimmed;
    }
    end_paragraph();
    return paragraphs.join(QString()).replace(address, QStringLiteral("<a href=\"\\1\">\\1</a>"));
}

QTextBrowser* new_text_browser(QWidget* parent) {
    auto* browser = new QTextBrowser(parent);
    browser->setOpenExternalLinks(true); // opened with QDesktopServices
    return browser;
}

QLabel* new_picture(const QString& path, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setPixmap(QPixmap(path));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// The version as four numbers, most significant first; missing parts are 0.
std::array<int, 4> version_parts() {
    std::array<int, 4> parts{};
    const QStringList given = QStringLiteral(VANTREL_VERSION).split(u'.');
    for (std::size_t i = 0; i < parts.size() && i < std::size_t(given.size()); ++i)
        parts[i] = given[int(i)].toInt();
    return parts;
}

struct notice {
    int intro_id;
    const char* path;
};

constexpr notice notices[] = {
    {ids::notice_qt, ":/licenses/qt.txt"},
    {ids::notice_libssh2, ":/licenses/libssh2.txt"},
    {ids::notice_openssl, ":/licenses/openssl.txt"},
    {ids::notice_libtelnet, ":/licenses/libtelnet.txt"},
    {ids::notice_lua, ":/licenses/lua.txt"},
    {ids::notice_libusb, ":/licenses/libusb.txt"},
    {ids::notice_pugixml, ":/licenses/pugixml.txt"},
    {ids::notice_adwaita, ":/licenses/adwaita.txt"},
    {ids::notice_lgpl3, ":/licenses/LGPL-3.0.txt"},
    {ids::notice_gpl3, ":/licenses/GPL-3.0.txt"},
    {ids::notice_lgpl21, ":/licenses/LGPL-2.1.txt"},
    {ids::notice_apache2, ":/licenses/Apache-2.0.txt"},
};

// A link text of the table ("<a>...</a>") made clickable.
QString clickable(QString link_text) {
    return link_text.replace(QStringLiteral("<a>"), QStringLiteral("<a href=\"#\">"));
}

// The day the program was built, in the long form of the user's language
// without the weekday: "March 5, 2025", "2025年3月5日".
QString build_date() {
    const QDate built = QLocale::c().toDate(QString::fromLatin1(__DATE__).simplified(),
                                            QStringLiteral("MMM d yyyy"));
    static const QRegularExpression weekday(QStringLiteral(R"([,\s]*dddd[,\s]*)"));
    const QLocale locale;
    return locale.toString(built, locale.dateFormat(QLocale::LongFormat).remove(weekday));
}

// The version line: product, the four parts of the version and the time
// the program was built.
QString about_version_line() {
    const std::array<int, 4> v = version_parts();
    return tr_format(ids::about_version_line, product_name, v[0], v[1], v[2], v[3],
                     build_date().toUtf8().constData(), __TIME__);
}

} // namespace

CAboutPage::CAboutPage(QWidget* parent)
    : CMyPage(ids::about_page, parent), version_(new QLabel(this)),
      licence_(new_text_browser(this)), home_link_(new QLabel(this)) {
    auto* icon = new QLabel(this);
    icon->setPixmap(QApplication::windowIcon().pixmap(48, 48));
    home_link_->setOpenExternalLinks(true); // opened with QDesktopServices

    auto* header = new QHBoxLayout;
    header->addWidget(icon);
    header->addWidget(version_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addWidget(licence_);
    layout->addWidget(home_link_);
    retranslate();
}

void CAboutPage::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    CMyPage::changeEvent(event);
}

void CAboutPage::retranslate() {
    version_->setText(about_version_line());
    licence_->setHtml(flowing_html(localized_resource_text(QStringLiteral(":/licenses/LICENSE"))));
    home_link_->setText(tr_format(ids::about_home_link, home_page));
}

CThirdPartyPage::CThirdPartyPage(QWidget* parent)
    : CMyPage(ids::about_third_party_page, parent), notices_(new_text_browser(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(notices_);
    retranslate();
}

void CThirdPartyPage::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    CMyPage::changeEvent(event);
}

void CThirdPartyPage::retranslate() {
    QString html;
    for (const notice& n : notices)
        html += QStringLiteral("<h4>%1</h4>").arg(tr_id(n.intro_id).toHtmlEscaped()) +
                flowing_html(resource_text(QString::fromLatin1(n.path)));
    notices_->setHtml(html);
}

CChangeListPage::CChangeListPage(QWidget* parent)
    : CMyPage(ids::about_changes_page, parent), changes_(new_text_browser(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(changes_);
    retranslate();
}

void CChangeListPage::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    CMyPage::changeEvent(event);
}

void CChangeListPage::retranslate() {
    changes_->setHtml(flowing_html(localized_resource_text(QStringLiteral(":/about/changes"))));
}

CContributionPage::CContributionPage(QWidget* parent)
    : CMyPage(ids::about_contribution_page, parent), contributors_view_(new QWidget(this)),
      donation_view_(new QWidget(this)), thanks_(new QLabel(contributors_view_)),
      note_(new QLabel(donation_view_)), toggle_link_(new QLabel(this)),
      contributor_group_(new QGroupBox(contributors_view_)) {
    thanks_->setWordWrap(true);
    auto* names =
        new QLabel(resource_text(QStringLiteral(":/about/contributors.txt")), contributor_group_);
    names->setWordWrap(true);
    (new QVBoxLayout(contributor_group_))->addWidget(names);
    auto* contributors = new QVBoxLayout(contributors_view_);
    contributors->addWidget(thanks_);
    contributors->addWidget(contributor_group_);

    auto* donation = new QVBoxLayout(donation_view_);
    donation->addWidget(new_picture(QStringLiteral(":/about/donate.png"), donation_view_));
    donation->addWidget(note_, 0, Qt::AlignCenter);
    donation_view_->hide();

    toggle_link_->setObjectName(QStringLiteral("toggle_link"));
    connect(toggle_link_, &QLabel::linkActivated, this, &CContributionPage::toggle_view);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(contributors_view_);
    layout->addWidget(donation_view_);
    layout->addStretch();
    layout->addWidget(toggle_link_);
    retranslate();
}

void CContributionPage::toggle_view() {
    showing_donation_ = !showing_donation_;
    contributors_view_->setHidden(showing_donation_);
    donation_view_->setHidden(!showing_donation_);
    retranslate();
}

void CContributionPage::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    CMyPage::changeEvent(event);
}

void CContributionPage::retranslate() {
    thanks_->setText(tr_id(ids::about_thanks));
    contributor_group_->setTitle(tr_id(ids::about_contributor_group));
    note_->setText(tr_id(ids::about_donation_note));
    toggle_link_->setText(clickable(
        tr_id(showing_donation_ ? ids::about_contributors_link : ids::about_donate_link)));
}

CAboutSheet::CAboutSheet(QWidget* parent) : CMySheet(ids::about_caption, ok_button, parent) {
    add_page(new CAboutPage);
    add_page(new CThirdPartyPage);
    add_page(new CChangeListPage);
    add_page(new CContributionPage);
}
