#pragma once
// The exported custom setting: a "Quarkle" document in the family's
// namespace with one "item" per changed register, written like the
// configuration document (UTF-8, no declaration).

#include "register_map.h"

#include <optional>
#include <pugixml.hpp>
#include <string>

void write_changed_list(pugi::xml_document& document, const changed_list& changes);
bool save_changed_list(const std::string& path, const changed_list& changes);

// Nothing when the document is not ours: another root or namespace, no
// "items", or an item whose numbers do not fit a register and its value.
std::optional<changed_list> read_changed_list(const pugi::xml_document& document);
std::optional<changed_list> load_changed_list(const std::string& path);
