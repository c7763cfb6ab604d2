#pragma once
// The program's three Tiny Servers. The application makes them before the
// configuration is read, starts them from their records once it is, and
// stops them before the tracer they log to goes away.

#include "dhcpd.h"
#include "httpd.h"
#include "tftpd.h"

class tiny_servers {
  public:
    // Starts each server whose record is enabled, in the records' document
    // order TFTP, DHCP, HTTP; a server that cannot start has its record's
    // enable cleared, so the next save keeps it off.
    void start(tftpd_param& tftp_settings, dhcpd_param& dhcp_settings, httpd_param& http_settings);
    // DHCP, TFTP, then HTTP.
    void stop();

    dhcpd dhcp;
    tftpd tftp;
    httpd http;
};
