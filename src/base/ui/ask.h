#pragma once
// The questions and notes every window puts to the user, as functions that
// tests can replace with answers of their own, and the message box they
// all come down to.

#include <QMessageBox>
#include <QString>
#include <functional>

// Shows `text` with `caption` and OK/Cancel; true for OK.
using ask_function = std::function<bool(const QString& text, const QString& caption)>;

// Shows `text` with `caption` and an OK button.
using inform_function = std::function<void(const QString& text, const QString& caption)>;

// A modal message box whose buttons are named from the string table, as
// every other text is; the button the user chose, or the escape button's.
QMessageBox::StandardButton message_box(QWidget* parent, QMessageBox::Icon icon,
                                        const QString& caption, const QString& text,
                                        QMessageBox::StandardButtons buttons = QMessageBox::Ok);

// The message box that ask_function stands for in the program.
bool ask_ok_cancel(const QString& text, const QString& caption);
// The same for a question the user answers Yes or No.
bool ask_yes_no(const QString& text, const QString& caption);
// The message box that inform_function stands for in the program.
void inform_ok(const QString& text, const QString& caption);
