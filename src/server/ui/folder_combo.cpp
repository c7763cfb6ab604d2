#include "folder_combo.h"

#include <QComboBox>

void show_folders(QComboBox& box, const folder_list& folders) {
    box.clear();
    for (const std::string& path : folders.paths)
        box.addItem(QString::fromStdString(path));
    box.setCurrentIndex(folders.index < box.count() ? folders.index : -1);
}

folder_list read_folders(QComboBox& box) {
    const QString text = box.currentText().trimmed();
    if (!text.isEmpty() && box.findText(text) < 0) box.addItem(text);
    folder_list folders;
    for (int i = 0; i < box.count(); ++i)
        folders.paths.push_back(box.itemText(i).toStdString());
    folders.index = text.isEmpty() ? -1 : box.findText(text);
    return folders;
}
