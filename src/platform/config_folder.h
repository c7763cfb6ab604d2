#pragma once
// The folder of the configuration document and the program's other files.

#include <string>

namespace platform {

// $APPDATA when set, else $XDG_CONFIG_HOME/Vantrel, else ~/.config/Vantrel;
// created owner-only when missing. Without a trailing slash. When it cannot
// be created the path is still returned: opening files in it then fails.
std::string config_folder();

} // namespace platform
