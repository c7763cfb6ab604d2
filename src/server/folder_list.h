#pragma once
// Remembered folders (or addresses) with the one in use, as the server
// settings keep them: an element with an "index" attribute and a "Path"
// child per entry.

#include <pugixml.hpp>
#include <string>
#include <vector>

// Index -1 means none is chosen.
struct folder_list {
    int index = -1;
    std::vector<std::string> paths;

    // The chosen folder, or `fallback` when none is chosen.
    std::string chosen_or(const std::string& fallback) const;
    // Makes `path` the chosen one, adding it to the list when it is new.
    void choose(const std::string& path);

    // Appends the element `name` to `parent`.
    void save(pugi::xml_node parent, const char* name) const;
    // Reads the element `name` of `parent`; without one the list stays as
    // it is. Empty paths are dropped.
    void load(pugi::xml_node parent, const char* name);
};
