#include "bar_prompts.h"

#include "base/ui/ask.h"

#include <QApplication>
#include <QDialog>

bar_prompts bar_prompts::message_boxes() {
    return {
        [](QDialog& dialog) { return dialog.exec(); },
        ask_yes_no,
        [](const QString& text, const QString& caption) {
            message_box(QApplication::activeWindow(), QMessageBox::Critical, caption, text);
        },
    };
}
