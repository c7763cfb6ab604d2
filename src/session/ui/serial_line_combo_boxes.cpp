#include "serial_line_combo_boxes.h"

#include "base/ui/string_table.h"

CValueComboBox::CValueComboBox(std::initializer_list<std::pair<QString, int>> items,
                               QWidget* parent)
    : QComboBox(parent) {
    for (const auto& [text, value] : items)
        addItem(text, value);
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
    : CValueComboBox({{tr_id(ids::parity_none), 0},
                      {tr_id(ids::parity_odd), 1},
                      {tr_id(ids::parity_even), 2},
                      {tr_id(ids::parity_mark), 3},
                      {tr_id(ids::parity_space), 4}},
                     parent) {}

CStopbitsComboBox::CStopbitsComboBox(QWidget* parent)
    : CValueComboBox({{"1", 0}, {"1.5", 1}, {"2", 2}}, parent) {}
