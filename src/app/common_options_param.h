#pragma once
// The "CommonOptions" section: which actions on a session ask first.

#include "platform/parameter.h"

class common_options_param : public parameter {
  public:
    common_options_param() : parameter("CommonOptions") {}

    bool save_fields(pugi::xml_node element) const override;
    bool load_fields(pugi::xml_node element) override;

    bool close_confirm = true;
    bool disconnect_confirm = true;
    bool reconnect_confirm = true;
};
