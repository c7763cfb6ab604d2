#pragma once
// The engine for a transfer the user (or a ZMODEM start seen on the line)
// asked for.

#include "transfer_engine.h"

#include <memory>
#include <string>
#include <vector>

enum class transfer_protocol { xmodem_checksum, xmodem_crc, xmodem_1k, ymodem, zmodem };

struct transfer_request {
    transfer_protocol protocol = transfer_protocol::zmodem;
    bool sending = false;
    std::vector<std::string> files; // to send; XMODEM sends the first only
    std::string target;             // where to receive: the file for XMODEM, else a folder
};

// Never null.
std::unique_ptr<transfer_engine> make_transfer(const transfer_request& request);
