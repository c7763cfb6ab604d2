#include "tftpd_param.h"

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
