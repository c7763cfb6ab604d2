#pragma once
// The program's texts: one table from a text's number (string_ids.h) to its
// English form, marked for Qt Linguist. The Chinese translation lives in
// res/translations and reaches tr_id through the installed QTranslator.

#include "string_ids.h"

#include <QString>
#include <span>

struct string_entry {
    int id;
    const char* english;
};

// The context under which every text of the table is translated.
inline constexpr char string_context[] = "Vantrel";

// Every entry, in ascending order of id.
std::span<const string_entry> string_table();

// The English text of `id`; null when the table has no such id.
const char* english_text(int id);

// The text of `id` in the user-interface language; empty for an unknown id.
QString tr_id(int id);

// The text of `id` used as a printf format, as the program's texts were
// written for: "%s" takes UTF-8 (const char*), "%d" and "%u" take ints.
template <typename... Args> QString tr_format(int id, Args... args) {
    return QString::asprintf(tr_id(id).toUtf8().constData(), args...);
}

// `text` followed by the system's `reason`, which stays in the system's own
// words; `text` alone when there is none.
QString with_reason(const QString& text, const QString& reason);
