#include "bar_prompts.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>

bar_prompts bar_prompts::message_boxes() {
    return {
        [](QDialog& dialog) { return dialog.exec(); },
        [](const QString& text, const QString& caption) {
            return QMessageBox::question(QApplication::activeWindow(), caption, text,
                                         QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
        },
        [](const QString& text, const QString& caption) {
            QMessageBox::critical(QApplication::activeWindow(), caption, text);
        },
    };
}
