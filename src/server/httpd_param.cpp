#include "httpd_param.h"

#include "httpd.h"

bool httpd_param::save_fields(pugi::xml_node element) const {
    save_common(element);
    xml_value::write_int(element, "Port", port);
    pugi::xml_node homes = element.append_child("HomePath");
    homes.append_attribute("index").set_value(home_paths.index);
    for (const std::string& path : home_paths.paths)
        homes.append_child("Path").text().set(path.c_str());
    xml_value::write_text(element, "Title", title);
    return true;
}

bool httpd_param::load_fields(pugi::xml_node element) {
    load_common(element);
    xml_value::read_unsigned(element, "Port", port);
    if (const pugi::xml_node homes = element.child("HomePath")) {
        if (const pugi::xml_attribute index = homes.attribute("index"))
            home_paths.index = index.as_int(-1);
        home_paths.paths.clear();
        for (const pugi::xml_node path : homes.children("Path"))
            if (*path.text().get()) home_paths.paths.emplace_back(path.text().get());
    }
    xml_value::read_text(element, "Title", title);
    return true;
}

void httpd_param::copy_fields(const httpd_param& other) {
    enable = other.enable;
    interface = other.interface;
    log_level = other.log_level;
    port = other.port;
    home_paths = other.home_paths;
    title = other.title;
}

bool httpd_param::startup() {
    if (enable && !httpd::instance().start(*this)) enable = false;
    return true;
}
