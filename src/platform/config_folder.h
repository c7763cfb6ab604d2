#pragma once
// The folder of the configuration document and the program's other
// files, and the folder of the program itself.

#include <string>

namespace platform {

// $APPDATA when set, else $XDG_CONFIG_HOME/Vantrel, else ~/.config/Vantrel;
// created owner-only when missing. Without a trailing slash. When it cannot
// be created the path is still returned: opening files in it then fails.
std::string config_folder();

// The folder the running program was started from; "." when the system
// does not tell.
std::string program_folder();

} // namespace platform
