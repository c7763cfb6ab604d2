#include "folder_list.h"

#include <algorithm>

std::string folder_list::chosen_or(const std::string& fallback) const {
    if (index < 0 || static_cast<std::size_t>(index) >= paths.size()) return fallback;
    return paths[index];
}

void folder_list::choose(const std::string& path) {
    auto found = std::ranges::find(paths, path);
    if (found == paths.end()) found = paths.insert(paths.end(), path);
    index = static_cast<int>(found - paths.begin());
}

void folder_list::save(pugi::xml_node parent, const char* name) const {
    pugi::xml_node node = parent.append_child(name);
    node.append_attribute("index").set_value(index);
    for (const std::string& path : paths)
        node.append_child("Path").text().set(path.c_str());
}

void folder_list::load(pugi::xml_node parent, const char* name) {
    const pugi::xml_node node = parent.child(name);
    if (!node) return;
    if (const pugi::xml_attribute found = node.attribute("index")) index = found.as_int(-1);
    paths.clear();
    for (const pugi::xml_node path : node.children("Path"))
        if (*path.text().get()) paths.emplace_back(path.text().get());
}
