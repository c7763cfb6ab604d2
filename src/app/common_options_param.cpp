#include "common_options_param.h"

#include "platform/record_fields.h"

namespace {

using namespace record_fields;
using T = common_options_param;

constexpr field_list fields{
    field("CloseConfirm", &T::close_confirm),
    field("DisconnectConfirm", &T::disconnect_confirm),
    field("ReconnectConfirm", &T::reconnect_confirm),
    field("ZmodemAutoStart", &T::zmodem_autostart),
    field("TransferFolder", &T::transfer_folder),
};

} // namespace

bool common_options_param::save_fields(pugi::xml_node element) const {
    fields.save(element, *this);
    return true;
}

bool common_options_param::load_fields(pugi::xml_node element) {
    fields.load(element, *this);
    return true;
}
