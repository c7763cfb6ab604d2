#pragma once
// The HTTP server's settings, the element "Httpd" of the "TinyServer" section.

#include "folder_list.h"
#include "server_param.h"

#include <string>

class httpd_param : public server_param {
  public:
    httpd_param() : server_param("Httpd") {}

    bool save_fields(pugi::xml_node element) const override;
    bool load_fields(pugi::xml_node element) override;
    // Takes every value of `other`; the record keeps its place in the document.
    void copy_fields(const httpd_param& other) { *this = other; }

    unsigned port = 80;     // the low 16 bits are the TCP port
    folder_list home_paths; // local folders or ftp://, tftp://, sftp:// addresses
    std::string title;
};
