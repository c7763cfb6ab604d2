#include "httpd_param.h"

bool httpd_param::save_fields(pugi::xml_node element) const {
    save_common(element);
    xml_value::write_int(element, "Port", port);
    home_paths.save(element, "HomePath");
    xml_value::write_text(element, "Title", title);
    return true;
}

bool httpd_param::load_fields(pugi::xml_node element) {
    load_common(element);
    xml_value::read_unsigned(element, "Port", port);
    home_paths.load(element, "HomePath");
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
