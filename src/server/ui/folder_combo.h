#pragma once
// A drop-down of remembered folders, editable, shown from and read back into
// a folder_list.

#include "server/folder_list.h"

class QComboBox;

void show_folders(QComboBox& box, const folder_list& folders);

// The drop-down's entries with the current text chosen; a text not yet in
// the list joins it.
folder_list read_folders(QComboBox& box);
