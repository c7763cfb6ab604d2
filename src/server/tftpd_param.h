#pragma once
// The TFTP server's settings, the element "Tftpd" of the "TinyServer" section.

#include "folder_list.h"
#include "server_param.h"

class tftpd_param : public server_param {
  public:
    tftpd_param() : server_param("Tftpd") {}

    bool save_fields(pugi::xml_node element) const override;
    bool load_fields(pugi::xml_node element) override;
    // Takes every value of `other`; the record keeps its place in the document.
    void copy_fields(const tftpd_param& other) { *this = other; }

    unsigned port = 69; // the low 16 bits are the UDP port
    int timeout = 3;    // seconds without an answer before a resend
    int max_retry = 6;  // resends per packet before a transfer is given up
    bool read_enable = true;
    bool write_enable = false;
    // Kept and edited only: names with a path in them are always refused.
    bool path_restriction = true;
    // Answer the options a client asks for (block size, window size,
    // transfer size, time-out) with an OACK.
    bool negotiate_options = true;
    folder_list download_folders;
    folder_list upload_folders;
};
