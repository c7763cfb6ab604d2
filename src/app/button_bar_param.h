#pragma once
// The "ButtonBar" section: the user's script buttons, grouped into named
// categories. Category 0 is always "Default"; it keeps its name and is never
// deleted, and no other category may take that name.

#include "platform/parameter.h"

#include <memory>
#include <string>
#include <vector>

struct script_button {
    int icon_index = 0; // into the bar's four icons; others show none
    std::string label;  // never empty
    std::string tooltip;
    std::string script; // a template for the script engine
};

struct button_category {
    std::string category_name;
    // Owned one by one so a button keeps its address while the list changes.
    std::vector<std::unique_ptr<script_button>> buttons;
};

class button_bar_param : public parameter {
  public:
    static constexpr const char* default_category = "Default";

    button_bar_param();

    bool save_fields(pugi::xml_node element) const override;
    bool load_fields(pugi::xml_node element) override;

    // Appends a button to the category active_category; a missing label adds nothing.
    script_button* add_button(const std::string& label, int icon_index, const std::string& tooltip,
                              const std::string& script);
    // Whether `button` is still a button of some category.
    bool contains(const script_button* button) const;

    int active_category = 0;
    std::vector<std::unique_ptr<button_category>> categories;

  private:
    button_category& category_named(const std::string& name);
};
