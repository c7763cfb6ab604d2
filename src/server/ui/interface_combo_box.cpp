#include "interface_combo_box.h"

#include "server/net_socket.h"

#include <arpa/inet.h>
#include <array>

CInterfaceComboBox::CInterfaceComboBox(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    addItem(QStringLiteral("0.0.0.0"));
    std::array<interface_info, capacity> interfaces;
    const int count = list_interfaces(interfaces);
    for (int i = 0; i < count; ++i)
        addItem(QString::fromStdString(format_ipv4(ntohl(interfaces[i].address))));
}

void CInterfaceComboBox::set_value(std::uint32_t address) {
    setEditText(QString::fromStdString(format_ipv4(address)));
}

std::optional<std::uint32_t> CInterfaceComboBox::value() const {
    return parse_ipv4(currentText().trimmed().toUtf8().constData());
}
