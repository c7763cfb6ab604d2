#include "primary_selection.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

QString& own_selection() {
    static QString text;
    return text;
}

} // namespace

void set_primary_selection(const QString& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard->supportsSelection())
        clipboard->setText(text, QClipboard::Selection);
    else
        own_selection() = text;
}

QString primary_selection() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard->supportsSelection() ? clipboard->text(QClipboard::Selection)
                                          : own_selection();
}
