#pragma once
// The "CommonOptions" section: which actions on a session ask first, and
// how file transfers over a session start.

#include "platform/parameter.h"

#include <string>

class common_options_param : public parameter {
  public:
    common_options_param() : parameter("CommonOptions") {}

    bool save_fields(pugi::xml_node element) const override;
    bool load_fields(pugi::xml_node element) override;

    bool close_confirm = true;
    bool disconnect_confirm = true;
    bool reconnect_confirm = true;
    // A ZMODEM program started on the far side of a terminal session
    // starts the transfer here too, asking first.
    bool zmodem_autostart = true;
    // Where received files go first; empty for the home folder.
    std::string transfer_folder;
};
