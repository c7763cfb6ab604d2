#include "color_scheme_param.h"

#include "builtin_colors.h"
#include "color_text.h"
#include "named_entries.h"

#include <optional>

namespace {

void write_scheme(pugi::xml_node node, const color_scheme& scheme) {
    node.append_attribute("Name").set_value(scheme.name.c_str());
    xml_value::write_text(node, "Foreground", format_color(scheme.foreground));
    xml_value::write_text(node, "Background", format_color(scheme.background));
    xml_value::write_bool(node, "AnsiColorMode", scheme.ansi_color_mode);
    xml_value::write_text(node, "AnsiColorPlan", scheme.plan_name);
    xml_value::write_bool(node, "BoldAsBright", scheme.bold_as_bright);
}

std::optional<color_scheme> read_scheme(pugi::xml_node node) {
    const char* name = node.attribute("Name").as_string();
    // A missing element reads as "", which is no colour.
    std::optional<colorref> foreground = parse_color(node.child("Foreground").text().get());
    std::optional<colorref> background = parse_color(node.child("Background").text().get());
    pugi::xml_node mode = node.child("AnsiColorMode");
    pugi::xml_node plan = node.child("AnsiColorPlan");
    if (!*name || !foreground || !background || !mode || !plan) return std::nullopt;
    color_scheme scheme{
        name, *foreground, *background, xml_value::is_true(mode.text().get()), plan.text().get(),
        true};
    // Documents from before the option have no element: bold brightens, as in xterm.
    if (pugi::xml_node bright = node.child("BoldAsBright"))
        scheme.bold_as_bright = xml_value::is_true(bright.text().get());
    return scheme;
}

} // namespace

color_scheme_param::color_scheme_param() : parameter("ColorScheme") {
    for (const builtin_scheme& scheme : builtin_schemes)
        schemes_.push_back(scheme.record());
}

bool color_scheme_param::save_fields(pugi::xml_node element) const {
    for (const color_scheme& scheme : schemes_)
        write_scheme(element.append_child("Scheme"), scheme);
    return true;
}

bool color_scheme_param::load_fields(pugi::xml_node element) {
    for (pugi::xml_node node : element.children("Scheme")) {
        if (std::optional<color_scheme> scheme = read_scheme(node)) put(std::move(*scheme));
    }
    return true;
}

const color_scheme& color_scheme_param::find_scheme(std::string_view name) const {
    const color_scheme* scheme = find_named(schemes_, name);
    return scheme ? *scheme : schemes_.front();
}

void color_scheme_param::put(color_scheme scheme) {
    put_named(schemes_, std::move(scheme));
}

bool color_scheme_param::remove(std::string_view name) {
    return !find_builtin_scheme(name) && erase_named(schemes_, name);
}
