#pragma once
// The "AnsiColor" section of the configuration: every ANSI colour plan,
// the built-in ones first. Built-in plans can be recoloured but never go
// away, so a lookup always has a plan to fall back to.

#include "color_scheme.h"
#include "platform/parameter.h"

#include <string_view>
#include <vector>

class ansi_color_param : public parameter {
  public:
    ansi_color_param();

    // One "Plan" per plan: attribute "Name", text the sixteen colours.
    bool save_fields(pugi::xml_node element) const override;
    // A "Plan" whose text does not give all sixteen colours is passed over.
    bool load_fields(pugi::xml_node element) override;

    const std::vector<ansi_color_plan>& plans() const { return plans_; }
    // The plan of that exact name, else the first plan ("VGA").
    const ansi_color_plan& find_plan(std::string_view name) const;
    // Replaces the plan of the same name or appends it.
    void put(ansi_color_plan plan);
    // Removes a plan the user made; false for a built-in or unknown name.
    bool remove(std::string_view name);

  private:
    std::vector<ansi_color_plan> plans_;
};
