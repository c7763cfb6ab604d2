#include "button_bar_param.h"

#include "platform/record_fields.h"

namespace {

using namespace record_fields;

// One "Button". The categories around the buttons, each a name and a list,
// are written by hand below.
constexpr field_list button_fields{
    field("IconIndex", &script_button::icon_index),
    field("Label", &script_button::label),
    field("Tooltip", &script_button::tooltip),
    field("Script", &script_button::script),
};

} // namespace

button_bar_param::button_bar_param() : parameter("ButtonBar") {
    auto first = std::make_unique<button_category>();
    first->category_name = default_category;
    categories.push_back(std::move(first));
}

bool button_bar_param::save_fields(pugi::xml_node element) const {
    for (std::size_t i = 0; i < categories.size(); ++i) {
        pugi::xml_node category = element.append_child("Category");
        category.append_attribute("name").set_value(categories[i]->category_name.c_str());
        if (static_cast<int>(i) == active_category)
            category.append_attribute("active").set_value("true");
        for (const auto& button : categories[i]->buttons)
            button_fields.save(category.append_child("Button"), *button);
    }
    return true;
}

bool button_bar_param::load_fields(pugi::xml_node element) {
    for (pugi::xml_node node : element.children("Category")) {
        std::string name = node.attribute("name").value();
        if (name.empty()) name = "undefined";
        button_category& category = category_named(name);
        if (xml_value::is_true(node.attribute("active").value()))
            active_category =
                static_cast<int>(&category == categories.front().get() ? 0 : categories.size() - 1);
        for (pugi::xml_node stored : node.children("Button")) {
            auto button = std::make_unique<script_button>();
            button_fields.load(stored, *button);
            category.buttons.push_back(std::move(button));
        }
    }
    return true;
}

// "Default" gathers into category 0; any other name is a new category.
button_category& button_bar_param::category_named(const std::string& name) {
    if (name == default_category) return *categories.front();
    auto category = std::make_unique<button_category>();
    category->category_name = name;
    categories.push_back(std::move(category));
    return *categories.back();
}

script_button* button_bar_param::add_button(const std::string& label, int icon_index,
                                            const std::string& tooltip, const std::string& script) {
    if (label.empty() || active_category < 0 ||
        active_category >= static_cast<int>(categories.size()))
        return nullptr;
    auto button =
        std::make_unique<script_button>(script_button{icon_index, label, tooltip, script});
    script_button* added = button.get();
    categories[static_cast<std::size_t>(active_category)]->buttons.push_back(std::move(button));
    return added;
}

bool button_bar_param::contains(const script_button* button) const {
    for (const auto& category : categories)
        for (const auto& own : category->buttons)
            if (own.get() == button) return true;
    return false;
}
