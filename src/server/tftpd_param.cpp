#include "tftpd_param.h"

#include "tftpd.h"

bool tftpd_param::save_fields(pugi::xml_node element) const {
    save_common(element);
    xml_value::write_int(element, "Port", port);
    xml_value::write_int(element, "Timeout", timeout);
    xml_value::write_int(element, "MaxRetry", max_retry);
    xml_value::write_bool(element, "ReadEnable", read_enable);
    xml_value::write_bool(element, "WriteEnable", write_enable);
    xml_value::write_bool(element, "PathRestriction", path_restriction);
    download_folders.save(element, "DownloadPath");
    upload_folders.save(element, "UploadPath");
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
    download_folders.load(element, "DownloadPath");
    upload_folders.load(element, "UploadPath");
    return true;
}

bool tftpd_param::startup() {
    if (enable && !tftpd::instance().start(*this)) enable = false;
    return true;
}
