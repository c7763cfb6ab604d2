#pragma once
// Where a session tab records the raw bytes it receives. Captures are made
// only for users who asked for them by creating the folder "Capture" in the
// config folder; each tab gets a file of its own, so two tabs never write
// into one file.

#include <ctime>
#include <string>
#include <string_view>

// "<config folder>/Capture/<host name>_<yyyymmdd_hhmmss>.dat", or empty when
// the Capture folder does not exist. Characters that would leave the folder
// or are not allowed in file names are replaced by "_".
std::string capture_path(const std::string& config_folder, std::string_view host_name,
                         std::time_t now);
