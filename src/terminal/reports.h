#pragma once
// The bytes the terminal sends back when the host asks; an empty string
// means the request gets no reply.

#include "csi.h"

#include <string>
#include <string_view>

class terminal_screen;

std::string answer_back();                                                     // ENQ
std::string vt52_identify();                                                   // ESC Z in VT52 mode
std::string device_attributes(const csi_params& s);                            // DA, DA2, DA3
std::string device_status(const terminal_screen& screen, const csi_params& s); // DSR
std::string terminal_parameters(const csi_params& s);                          // DECREQTPARM
std::string mode_report(const terminal_screen& screen, const csi_params& s);   // DECRQM
// DECRQSS: the setting named by `request` ("m", "r" or " q") as the control
// that would set it, in a DCS 1 $ r reply; DCS 0 $ r for any other request.
// `default_cursor_style` is reported for the caret while the host set none.
std::string status_string(const terminal_screen& screen, std::string_view request,
                          int default_cursor_style);
