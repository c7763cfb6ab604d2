#include "protocol_combo_box.h"

#include "base/ui/string_table.h"
#include "session/protocol_param.h"

CProtocolComboBox::CProtocolComboBox(QWidget* parent) : QComboBox(parent) {
    addItem(tr_id(ids::protocol_ssh2), kind_ssh2);
    addItem(tr_id(ids::protocol_telnet), kind_telnet);
    addItem(tr_id(ids::protocol_serial), kind_serial);
}

void CProtocolComboBox::select_kind(int kind) {
    setCurrentIndex(findData(kind));
}

int CProtocolComboBox::kind() const {
    return currentIndex() < 0 ? -1 : currentData().toInt();
}
