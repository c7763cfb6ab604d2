#pragma once
// Remote path texts as the explorer shows and builds them.

#include <string>

// Backslashes become "/", repeated "/" one, and a trailing "/" goes except
// for the root: " a\\b//c/ " stays " a/b/c " (trimming is the caller's).
std::string normalize_remote_path(const std::string& path);

// The folder part of `path`: "/home/user" gives "/home", "/home" gives "/".
std::string parent_folder(const std::string& path);

// `folder` + "/" + `name`, with one "/" between them also at the root.
std::string join_remote(const std::string& folder, const std::string& name);

// Where a double click on `name` in `folder` leads: "." stays, ".." goes up.
std::string enter_entry(const std::string& folder, const std::string& name);

// The permission bits of the last nine characters of a mode text:
// "-rw-r--r--" gives 0644; every character other than "-" sets its bit.
int permission_bits(const std::string& mode_text);
