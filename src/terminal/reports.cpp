#include "reports.h"

#include "terminal_screen.h"

std::string answer_back() {
    return "Vantrel";
}

std::string vt52_identify() {
    return "\x1b/Z";
}

std::string device_attributes(const csi_params& s) {
    if (s.n(0) != 0) return {};
    switch (s.marker()) {
    case 0: return "\x1b[?1;2c";
    case '>': return "\x1b[>0;100;0c";
    // 8-bit DCS, "!|", the unit identifier 00AABBCC, 8-bit ST.
    case '=': return "\x90!|00AABBCC\x9c";
    default: return {};
    }
}

std::string device_status(const terminal_screen& screen, const csi_params& s) {
    if (s.empty()) return {};
    switch (s.n(0)) {
    case 5: return "\x1b[0n";
    case 6: {
        const auto [row, col] = screen.cursor_report();
        return "\x1b[" + std::to_string(row) + ';' + std::to_string(col) + 'R';
    }
    default: return {};
    }
}

std::string terminal_parameters(const csi_params& s) {
    return "\x1b[" + std::to_string(s.n(0) + 2) + ";1;1;1;1;1;0x";
}
