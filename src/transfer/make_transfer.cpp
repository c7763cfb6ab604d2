#include "make_transfer.h"

#include "xmodem_receiver.h"
#include "xmodem_sender.h"
#include "zmodem_receiver.h"
#include "zmodem_sender.h"

std::unique_ptr<transfer_engine> make_transfer(const transfer_request& request) {
    using xs = xmodem_sender::variant;
    using xr = xmodem_receiver::variant;
    std::vector<std::string> first(request.files.begin(),
                                   request.files.begin() +
                                       std::min<std::size_t>(1, request.files.size()));
    switch (request.protocol) {
    case transfer_protocol::xmodem_checksum:
    case transfer_protocol::xmodem_crc:
        if (request.sending) return std::make_unique<xmodem_sender>(first, xs::xmodem);
        return std::make_unique<xmodem_receiver>(
            request.target,
            request.protocol == transfer_protocol::xmodem_crc ? xr::xmodem_crc : xr::xmodem_sum);
    case transfer_protocol::xmodem_1k:
        if (request.sending) return std::make_unique<xmodem_sender>(first, xs::xmodem_1k);
        return std::make_unique<xmodem_receiver>(request.target, xr::xmodem_crc);
    case transfer_protocol::ymodem:
        if (request.sending) return std::make_unique<xmodem_sender>(request.files, xs::ymodem);
        return std::make_unique<xmodem_receiver>(request.target, xr::ymodem);
    case transfer_protocol::zmodem: break;
    }
    if (request.sending) return std::make_unique<zmodem_sender>(request.files);
    return std::make_unique<zmodem_receiver>(request.target);
}
