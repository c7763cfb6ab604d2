#pragma once
// The bytes the terminal sends back when the host asks; an empty string
// means the request gets no reply.

#include "csi.h"

#include <string>

class terminal_screen;

std::string answer_back();                                                     // ENQ
std::string vt52_identify();                                                   // ESC Z in VT52 mode
std::string device_attributes(const csi_params& s);                            // DA, DA2, DA3
std::string device_status(const terminal_screen& screen, const csi_params& s); // DSR
std::string terminal_parameters(const csi_params& s);                          // DECREQTPARM
