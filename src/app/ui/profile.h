#pragma once
// The per-user profile: window layout, toolbar, recent files and the
// application look, kept with QSettings under organisation and application
// "Vantrel". Its file goes to the folder "profile" of the config folder:
// QSettings' own default place would be the config folder's "Vantrel.conf",
// which is the configuration document itself.

#include <string>

namespace profile {

void use_folder(const std::string& config_folder);

} // namespace profile
