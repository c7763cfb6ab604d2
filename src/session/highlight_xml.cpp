#include "highlight_xml.h"

#include "terminal/color_text.h"

#include <string_view>

namespace {

const char* boolean_text(bool value) {
    return value ? "true" : "false";
}

bool is_true(pugi::xml_attribute attribute) {
    return std::string_view(attribute.value()) == "true";
}

void save_color(pugi::xml_node rule, const char* name, const std::optional<colorref>& color) {
    if (color) rule.append_attribute(name).set_value(format_color(*color).c_str());
}

std::optional<colorref> load_color(pugi::xml_node rule, const char* name) {
    return parse_color(rule.attribute(name).value());
}

} // namespace

void highlight_element::save(pugi::xml_node parent, const char* name,
                             const highlight_settings& value) const {
    if (value == highlight_settings{}) return;
    pugi::xml_node element = parent.append_child(name);
    element.append_attribute("Enable").set_value(boolean_text(value.enabled));
    for (const highlight_rule& r : value.rules) {
        pugi::xml_node rule = element.append_child("Rule");
        rule.append_attribute("Pattern").set_value(r.pattern.c_str());
        rule.append_attribute("Regex").set_value(boolean_text(r.regex));
        rule.append_attribute("MatchCase").set_value(boolean_text(r.match_case));
        save_color(rule, "Foreground", r.foreground);
        save_color(rule, "Background", r.background);
        rule.append_attribute("Bold").set_value(boolean_text(r.bold));
    }
}

// A present element replaces the starting rules, also when it holds none:
// that is how a user who removed them all keeps them removed.
void highlight_element::load(pugi::xml_node parent, const char* name,
                             highlight_settings& value) const {
    const pugi::xml_node element = parent.child(name);
    if (!element) return;
    value.enabled = is_true(element.attribute("Enable"));
    value.rules.clear();
    for (const pugi::xml_node rule : element.children("Rule")) {
        highlight_rule r;
        r.pattern = rule.attribute("Pattern").value();
        if (r.pattern.empty()) continue; // matches nothing; a hand edit left it
        r.regex = is_true(rule.attribute("Regex"));
        r.match_case = is_true(rule.attribute("MatchCase"));
        r.foreground = load_color(rule, "Foreground");
        r.background = load_color(rule, "Background");
        r.bold = is_true(rule.attribute("Bold"));
        value.rules.push_back(std::move(r));
    }
}
