#pragma once
// The language of the user interface, switched at run time.
//
// How windows follow a switch: installing a translation makes Qt send
// QEvent::LanguageChange to every top-level widget, and each widget hands
// the event on to its children (posted, so it arrives on the next pass of
// the event loop). A window that shows texts of the string table sets them
// all in one `retranslate()`, which it calls from its constructor and again
// from changeEvent() on LanguageChange. QActions are no widgets: the window
// that owns them resets their texts in its own retranslate(). A text made
// from a format (a status line, a title with a name) is kept as its id and
// arguments, so that retranslate() can make it again.

#include <QLocale>
#include <cstdint>
#include <memory>

class QTranslator;

// The locale of a language_table key; an unknown key gives English.
QLocale locale_of(int key);

// The language id of `locale` as language_table lists it (language and
// territory must both match); 0 when the table has no such language.
std::uint16_t language_id_of(const QLocale& locale);

// The key of the language the user interface is in: the language of the
// default locale, which ui_translator::install sets.
int current_language();

// The language the user prefers for user interfaces.
QLocale system_ui_locale();

class ui_translator {
  public:
    ui_translator();
    ~ui_translator(); // takes the translations out and the former locale back
    ui_translator(const ui_translator&) = delete;
    ui_translator& operator=(const ui_translator&) = delete;

    // Makes `key` the language of the user interface: the program's own
    // translation, Qt's texts of its standard dialogs where Qt ships them,
    // and the key's locale as the default locale. False, with nothing
    // changed, when the program's translation for `key` cannot be loaded.
    bool install(int key);

  private:
    QLocale former_default_;
    std::unique_ptr<QTranslator> program_;
    std::unique_ptr<QTranslator> qt_;
};
