#include "tftpd_param.h"

#include "tftpd.h"

#include <algorithm>

namespace {

void save_folders(pugi::xml_node element, const char* name, const folder_list& folders) {
    pugi::xml_node node = element.append_child(name);
    node.append_attribute("index").set_value(folders.index);
    for (const std::string& path : folders.paths)
        node.append_child("Path").text().set(path.c_str());
}

void load_folders(pugi::xml_node element, const char* name, folder_list& folders) {
    const pugi::xml_node node = element.child(name);
    if (!node) return;
    if (const pugi::xml_attribute index = node.attribute("index")) folders.index = index.as_int(-1);
    folders.paths.clear();
    for (const pugi::xml_node path : node.children("Path"))
        if (*path.text().get()) folders.paths.emplace_back(path.text().get());
}

} // namespace

std::string folder_list::chosen_or(const std::string& fallback) const {
    if (index < 0 || static_cast<std::size_t>(index) >= paths.size()) return fallback;
    return paths[index];
}

void folder_list::choose(const std::string& path) {
    auto found = std::ranges::find(paths, path);
    if (found == paths.end()) found = paths.insert(paths.end(), path);
    index = static_cast<int>(found - paths.begin());
}

bool tftpd_param::save_fields(pugi::xml_node element) const {
    save_common(element);
    xml_value::write_int(element, "Port", port);
    xml_value::write_int(element, "Timeout", timeout);
    xml_value::write_int(element, "MaxRetry", max_retry);
    xml_value::write_bool(element, "ReadEnable", read_enable);
    xml_value::write_bool(element, "WriteEnable", write_enable);
    xml_value::write_bool(element, "PathRestriction", path_restriction);
    save_folders(element, "DownloadPath", download_folders);
    save_folders(element, "UploadPath", upload_folders);
    return true;
}

bool tftpd_param::load_fields(pugi::xml_node element) {
    load_common(element);
    xml_value::read_unsigned(element, "Port", port);
    xml_value::read_int(element, "Timeout", timeout);
    xml_value::read_int(element, "MaxRetry", max_retry);
    xml_value::read_bool(element, "ReadEnable", read_enable);
    xml_value::read_bool(element, "WriteEnable", write_enable);
    xml_value::read_bool(element, "PathRestriction", path_restriction);
    load_folders(element, "DownloadPath", download_folders);
    load_folders(element, "UploadPath", upload_folders);
    return true;
}

void tftpd_param::copy_fields(const tftpd_param& other) {
    enable = other.enable;
    interface = other.interface;
    log_level = other.log_level;
    port = other.port;
    timeout = other.timeout;
    max_retry = other.max_retry;
    read_enable = other.read_enable;
    write_enable = other.write_enable;
    path_restriction = other.path_restriction;
    download_folders = other.download_folders;
    upload_folders = other.upload_folders;
}

bool tftpd_param::startup() {
    if (enable && !tftpd::instance().start(*this)) enable = false;
    return true;
}
