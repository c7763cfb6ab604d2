#include "folder_combo.h"

#include "base/ui/string_table.h"

#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QPushButton>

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

QWidget* folder_row(QComboBox& box, int chooser_title, QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* browse = new QPushButton(tr_id(ids::browse_button), row);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(&box, 1);
    layout->addWidget(browse);
    QObject::connect(browse, &QPushButton::clicked, row, [&box, chooser_title, row] {
        const QString folder =
            QFileDialog::getExistingDirectory(row, tr_id(chooser_title), box.currentText());
        if (!folder.isEmpty()) box.setEditText(folder);
    });
    return row;
}
