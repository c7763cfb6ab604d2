#include "translator.h"

#include "app/language_table.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <algorithm>
#include <iterator>

namespace {

// What Qt needs to know of each language_table row.
struct ui_language {
    std::uint16_t langid;
    QLocale::Language language;
    QLocale::Territory territory;
    const char* qm_suffix; // of the translation files built from res/translations
};

constexpr ui_language ui_languages[] = {
    {0x0409, QLocale::English, QLocale::UnitedStates, "en"},
    {0x0804, QLocale::Chinese, QLocale::China, "zh_CN"},
};
static_assert(std::size(ui_languages) == language_table.size(), "one entry per table row");

const ui_language& ui_language_of(int key) {
    const std::uint16_t langid = language_id(key);
    return *std::ranges::find(ui_languages, langid, &ui_language::langid);
}

} // namespace

QLocale locale_of(int key) {
    const ui_language& lang = ui_language_of(key);
    return QLocale(lang.language, lang.territory);
}

std::uint16_t language_id_of(const QLocale& locale) {
    for (const ui_language& lang : ui_languages)
        if (lang.language == locale.language() && lang.territory == locale.territory())
            return lang.langid;
    return 0;
}

int current_language() {
    const std::uint16_t langid = language_id_of(QLocale());
    for (const language_row& row : language_table)
        if (row.langid == langid) return row.key;
    return language_table[0].key;
}

QLocale system_ui_locale() {
    const QStringList preferred = QLocale::system().uiLanguages();
    return preferred.isEmpty() ? QLocale::system() : QLocale(preferred.first());
}

ui_translator::ui_translator() = default;

// A QTranslator takes itself out of the application when it is deleted.
ui_translator::~ui_translator() {
    QLocale::setDefault(former_default_);
}

bool ui_translator::install(int key) {
    const ui_language& lang = ui_language_of(key);
    auto program = std::make_unique<QTranslator>();
    if (!program->load(QStringLiteral(":/i18n/vantrel_%1").arg(QLatin1String(lang.qm_suffix))))
        return false;
    auto qt = std::make_unique<QTranslator>();
    if (!qt->load(locale_of(key), QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        qt.reset();

    // The default locale first: windows ask for it when the change reaches them.
    QLocale::setDefault(locale_of(key));
    program_ = std::move(program);
    QCoreApplication::installTranslator(program_.get());
    qt_ = std::move(qt);
    if (qt_) QCoreApplication::installTranslator(qt_.get());
    return true;
}
