#pragma once
// The "ColorScheme" section of the configuration: every colour scheme, the
// built-in ones first. Built-in schemes can be edited but never go away, so
// a session whose scheme was deleted still has one to show.

#include "color_scheme.h"
#include "platform/parameter.h"

#include <string_view>
#include <vector>

class color_scheme_param : public parameter {
  public:
    color_scheme_param();

    // One "Scheme" per scheme: attribute "Name", children "Foreground",
    // "Background", "AnsiColorMode", "AnsiColorPlan" and "BoldAsBright"
    // (optional when read: absent is on).
    bool save_fields(pugi::xml_node element) const override;
    // A "Scheme" without a name, without a readable foreground or background,
    // or without a mode or a plan is passed over.
    bool load_fields(pugi::xml_node element) override;

    const std::vector<color_scheme>& schemes() const { return schemes_; }
    // The scheme of that exact name, else the first scheme ("Monochrome").
    const color_scheme& find_scheme(std::string_view name) const;
    // Replaces the scheme of the same name or appends it.
    void put(color_scheme scheme);
    // Removes a scheme the user made; false for a built-in or unknown name.
    bool remove(std::string_view name);

  private:
    std::vector<color_scheme> schemes_;
};
