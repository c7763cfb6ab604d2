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

unsigned CComPortComboBox::port() const {
    return platform::com_port_from_text(currentText().trimmed().toStdString());
}

void CComPortComboBox::refresh() {
    const unsigned chosen = port();
    clear();
    for (const platform::serial_port_info& info : platform::list_serial_ports())
        addItem(QString::fromStdString(platform::com_port_text(info)));
    select_port(chosen);
}

void CComPortComboBox::showPopup() {
    refresh();
    QComboBox::showPopup();
}
