#include "sys_param.h"

#include "language_table.h"

#include <string>

bool sys_param::save_fields(pugi::xml_node element) const {
    if (const language_row* row = find_language(language))
        xml_value::write_text(element, "Language", std::string(row->stored_name));
    return true;
}

bool sys_param::load_fields(pugi::xml_node element) {
    pugi::xml_node node = element.child("Language");
    if (!node) return true;
    if (const language_row* row = find_language(std::string_view(node.text().get()))) {
        language = row->key;
        language_set = true;
    }
    return true;
}
