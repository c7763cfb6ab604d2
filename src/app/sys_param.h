#pragma once
// The "System" section: the user-interface language.

#include "platform/parameter.h"

class sys_param : public parameter {
  public:
    sys_param() : parameter("System") {}

    bool save_fields(pugi::xml_node element) const override;
    bool load_fields(pugi::xml_node element) override;

    int language = 0; // key into language_table
    // Whether the document named a known language; when not, the user is
    // asked for one at start-up.
    bool language_set = false;
};
