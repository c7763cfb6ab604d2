#include "ansi_color_param.h"

#include "builtin_colors.h"
#include "color_text.h"
#include "named_entries.h"

ansi_color_param::ansi_color_param() : parameter("AnsiColor") {
    for (const builtin_plan& plan : builtin_plans)
        plans_.push_back(plan.record());
}

bool ansi_color_param::save_fields(pugi::xml_node element) const {
    for (const ansi_color_plan& plan : plans_) {
        pugi::xml_node node = element.append_child("Plan");
        node.append_attribute("Name").set_value(plan.name.c_str());
        node.text().set(format_palette(plan.colors).c_str());
    }
    return true;
}

bool ansi_color_param::load_fields(pugi::xml_node element) {
    for (pugi::xml_node node : element.children("Plan")) {
        if (std::optional<ansi_palette> colors = parse_palette(node.text().get()))
            put({node.attribute("Name").as_string(), *colors});
    }
    return true;
}

const ansi_color_plan& ansi_color_param::find_plan(std::string_view name) const {
    const ansi_color_plan* plan = find_named(plans_, name);
    return plan ? *plan : plans_.front();
}

void ansi_color_param::put(ansi_color_plan plan) {
    put_named(plans_, std::move(plan));
}

bool ansi_color_param::remove(std::string_view name) {
    return !find_builtin_plan(name) && erase_named(plans_, name);
}
