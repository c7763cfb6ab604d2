#include "baudrate_combo_box.h"

namespace {

constexpr std::uint32_t speeds[] = {110,   300,   600,   1200,   2400,   4800,   9600,   14400,
                                    19200, 38400, 57600, 115200, 230400, 380400, 460800, 921600};

} // namespace

CBaudrateComboBox::CBaudrateComboBox(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    for (const std::uint32_t speed : speeds)
        addItem(QString::number(speed));
}

void CBaudrateComboBox::select_baudrate(std::uint32_t baudrate) {
    const int index = findText(QString::number(baudrate));
    setCurrentIndex(index);
    if (index < 0) setEditText(QString::number(baudrate));
}

std::uint32_t CBaudrateComboBox::baudrate() const {
    bool ok = false;
    const uint value = currentText().trimmed().toUInt(&ok);
    return ok ? value : 0;
}
