#include "common_options_param.h"

bool common_options_param::save_fields(pugi::xml_node element) const {
    xml_value::write_bool(element, "CloseConfirm", close_confirm);
    xml_value::write_bool(element, "DisconnectConfirm", disconnect_confirm);
    xml_value::write_bool(element, "ReconnectConfirm", reconnect_confirm);
    return true;
}

bool common_options_param::load_fields(pugi::xml_node element) {
    xml_value::read_bool(element, "CloseConfirm", close_confirm);
    xml_value::read_bool(element, "DisconnectConfirm", disconnect_confirm);
    xml_value::read_bool(element, "ReconnectConfirm", reconnect_confirm);
    return true;
}
