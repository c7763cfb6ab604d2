#include "ask.h"

#include "standard_buttons.h"

#include <QApplication>

QMessageBox::StandardButton message_box(QWidget* parent, QMessageBox::Icon icon,
                                        const QString& caption, const QString& text,
                                        QMessageBox::StandardButtons buttons) {
    QMessageBox box(icon, caption, text, buttons, parent);
    name_standard_buttons(box);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

bool ask_ok_cancel(const QString& text, const QString& caption) {
    return message_box(QApplication::activeWindow(), QMessageBox::Question, caption, text,
                       QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

bool ask_yes_no(const QString& text, const QString& caption) {
    return message_box(QApplication::activeWindow(), QMessageBox::Question, caption, text,
                       QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void inform_ok(const QString& text, const QString& caption) {
    message_box(QApplication::activeWindow(), QMessageBox::Information, caption, text);
}
