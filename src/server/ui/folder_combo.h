#pragma once
// A drop-down of remembered folders, editable, shown from and read back into
// a folder_list, and the row that puts a folder chooser beside it.

#include "server/folder_list.h"

class QComboBox;
class QWidget;

void show_folders(QComboBox& box, const folder_list& folders);

// The drop-down's entries with the current text chosen; a text not yet in
// the list joins it.
folder_list read_folders(QComboBox& box);

// `box` with a "..." button beside it that opens a folder chooser titled
// with the text `chooser_title`; addresses of remote folders are typed in.
QWidget* folder_row(QComboBox& box, int chooser_title, QWidget* parent);
