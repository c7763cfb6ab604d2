#include "tftpd_param.h"

#include "platform/record_fields.h"

namespace {

using namespace record_fields;
using T = tftpd_param;

// After the common fields.
constexpr field_list fields{
    field("Port", &T::port),
    field("Timeout", &T::timeout),
    field("MaxRetry", &T::max_retry),
    field("ReadEnable", &T::read_enable),
    field("WriteEnable", &T::write_enable),
    field("PathRestriction", &T::path_restriction),
    field("NegotiateOptions", &T::negotiate_options),
    field("DownloadPath", &T::download_folders),
    field("UploadPath", &T::upload_folders),
};

} // namespace

bool tftpd_param::save_fields(pugi::xml_node element) const {
    save_common(element);
    fields.save(element, *this);
    return true;
}

bool tftpd_param::load_fields(pugi::xml_node element) {
    load_common(element);
    fields.load(element, *this);
    return true;
}
