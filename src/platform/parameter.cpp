#include "parameter.h"

#include <cstring>

void parameter::save_tree(pugi::xml_node parent) const {
    pugi::xml_node element = parent.append_child(element_name_.c_str());
    save_fields(element);
    for (const auto& child : children_)
        child->save_tree(element);
}

void parameter::load_tree(pugi::xml_node parent) {
    pugi::xml_node element = parent.child(element_name_.c_str());
    if (!element) return;
    load_fields(element);
    for (const auto& child : children_)
        child->load_tree(element);
}

void parameter::startup_tree() {
    startup();
    for (const auto& child : children_)
        child->startup_tree();
}

namespace xml_value {

void write_text(pugi::xml_node parent, const char* name, const std::string& text) {
    parent.append_child(name).text().set(text.c_str());
}

void write_bool(pugi::xml_node parent, const char* name, bool value) {
    write_text(parent, name, value ? "true" : "false");
}

void write_int(pugi::xml_node parent, const char* name, long long value) {
    write_text(parent, name, std::to_string(value));
}

void read_text(pugi::xml_node parent, const char* name, std::string& value) {
    if (pugi::xml_node node = parent.child(name)) value = node.text().get();
}

void read_unsigned(pugi::xml_node parent, const char* name, unsigned& value) {
    if (pugi::xml_node node = parent.child(name)) value = parse_unsigned(node.text().get());
}

bool is_true(const char* text) {
    return std::strcmp(text, "true") == 0;
}

unsigned parse_unsigned(const char* text) {
    while (*text == ' ' || *text == '\t' || *text == '\n' || *text == '\r')
        ++text;
    unsigned value = 0;
    for (; *text >= '0' && *text <= '9'; ++text)
        value = value * 10 + static_cast<unsigned>(*text - '0');
    return value;
}

} // namespace xml_value
