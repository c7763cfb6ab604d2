#include "log_level_combo_box.h"

#include "base/ui/string_table.h"

CLogLevelComboBox::CLogLevelComboBox(QWidget* parent) : QComboBox(parent) {
    for (const int text :
         {ids::level_debug, ids::level_information, ids::level_error, ids::level_disabled})
        addItem(tr_id(text));
}
