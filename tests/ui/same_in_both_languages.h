#pragma once
// The texts of the program that a Chinese user reads in Latin letters, each
// with the reason it stays so. The string table's test holds the table to
// this list, and the dialog walk accepts these texts wherever they appear.

#include <QRegularExpression>
#include <QString>
#include <array>

struct same_in_both {
    const char* text; // the whole text as a regular expression, without mnemonic "&"s
    const char* reason;
};

inline constexpr std::array same_in_both_languages{
    same_in_both{"Vantrel", "the program's name"},
    same_in_both{"CAP|NUM|SCRL", "the keyboard lights, labelled as on the keys"},
    same_in_both{R"(HH:MM:SS\.SSS|YYYY-mm-dd HH:MM:SS)", "time-stamp patterns, read as typed"},
    same_in_both{"SSH2|Telnet|DHCP|TFTP|HTTP|IP|MAC", "protocol and address names"},
    same_in_both{"UTF-8|ANSI - GBK", "encoding names"},
    same_in_both{"DTR|RTS|RTS/CTS|XON/XOFF|CR|LF|CR LF",
                 "serial line signals and control characters, named as on data sheets"},
    same_in_both{R"(\.\.\.)", "the browse button, a sign rather than a word"},
    same_in_both{R"(Quarkle\.\.\.)", "the board's name"},
    same_in_both{"English|简体中文", "each language is named in its own tongue"},
};

// `text` without its mnemonic marks: "&&" stands for one "&".
inline QString without_mnemonics(QString text) {
    return text.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
        .remove(u'&')
        .replace(u'\x01', u'&');
}

inline bool reads_the_same(const QString& text) {
    const QString plain = without_mnemonics(text);
    for (const same_in_both& entry : same_in_both_languages) {
        const QRegularExpression whole(
            QRegularExpression::anchoredPattern(QString::fromUtf8(entry.text)));
        if (whole.match(plain).hasMatch()) return true;
    }
    return false;
}
