#pragma once
// Makes the worker and the transport of a session from its host record's
// connection block.

#include "protocol.h"

#include <memory>
#include <string>

// Null for a kind without a transport. The caller sets the owner and starts it.
// `prompts` asks the user on the transport's behalf (see protocol_setup).
std::unique_ptr<protocol> create_protocol(const protocol_param& param, int view_kind,
                                          std::string host_id, std::string terminal_type,
                                          message_target* prompts = nullptr);
