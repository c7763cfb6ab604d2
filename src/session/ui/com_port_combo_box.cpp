#include "com_port_combo_box.h"

#include "platform/serial_port_list.h"

CComPortComboBox::CComPortComboBox(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    refresh();
}

void CComPortComboBox::select_port(unsigned number) {
    for (int i = 0; i < count(); ++i) {
        if (platform::com_port_from_text(itemText(i).toStdString()) == number) {
            setCurrentIndex(i);
            return;
        }
    }
    setCurrentIndex(-1);
    setEditText(number ? QStringLiteral("COM%1").arg(number) : QString());
}

void CComPortComboBox::select_device(const std::string& path) {
    setCurrentIndex(-1);
    setEditText(QString::fromStdString(path));
}

unsigned CComPortComboBox::port() const {
    return platform::com_port_from_text(currentText().trimmed().toStdString());
}

std::string CComPortComboBox::device() const {
    const QString text = currentText().trimmed();
    return text.startsWith(QLatin1Char('/')) ? text.toStdString() : std::string();
}

void CComPortComboBox::refresh() {
    const unsigned chosen = port();
    const QString typed = currentText();
    clear();
    for (const platform::serial_port_info& info : platform::list_serial_ports()) {
        addItem(QString::fromStdString(platform::com_port_text(info)));
        if (!info.by_id.empty())
            setItemData(count() - 1, QString::fromStdString(info.by_id), Qt::ToolTipRole);
    }
    if (chosen == 0 && typed.trimmed().startsWith(QLatin1Char('/')))
        select_device(typed.trimmed().toStdString());
    else
        select_port(chosen);
}

void CComPortComboBox::showPopup() {
    refresh();
    QComboBox::showPopup();
}
