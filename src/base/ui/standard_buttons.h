#pragma once
// The standard buttons of button boxes and message boxes, named from the
// string table: the names Qt gives them follow only Qt's own translations,
// which need not be installed.

class QDialogButtonBox;
class QMessageBox;

void name_standard_buttons(QDialogButtonBox& box);
void name_standard_buttons(QMessageBox& box);
