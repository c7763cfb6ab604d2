#include "serial_line_combo_boxes.h"

CValueComboBox::CValueComboBox(std::initializer_list<std::pair<const char*, int>> items,
                               QWidget* parent)
    : QComboBox(parent) {
    for (const auto& [text, value] : items)
        addItem(QString::fromLatin1(text), value);
}

void CValueComboBox::select_value(int value) {
    setCurrentIndex(findData(value));
}

int CValueComboBox::value() const {
    return currentIndex() < 0 ? -1 : currentData().toInt();
}

CDatabitsComboBox::CDatabitsComboBox(QWidget* parent)
    : CValueComboBox({{"5", 5}, {"6", 6}, {"7", 7}, {"8", 8}}, parent) {}

CParityComboBox::CParityComboBox(QWidget* parent)
    : CValueComboBox({{"None", 0}, {"Odd", 1}, {"Even", 2}, {"Mark", 3}, {"Space", 4}}, parent) {}

CStopbitsComboBox::CStopbitsComboBox(QWidget* parent)
    : CValueComboBox({{"1", 0}, {"1.5", 1}, {"2", 2}}, parent) {}
