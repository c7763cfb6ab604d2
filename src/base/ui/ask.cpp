#include "ask.h"

#include <QApplication>
#include <QMessageBox>

bool ask_ok_cancel(const QString& text, const QString& caption) {
    return QMessageBox::question(QApplication::activeWindow(), caption, text,
                                 QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

bool ask_yes_no(const QString& text, const QString& caption) {
    return QMessageBox::question(QApplication::activeWindow(), caption, text,
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void inform_ok(const QString& text, const QString& caption) {
    QMessageBox::information(QApplication::activeWindow(), caption, text);
}
