#pragma once
// The font a terminal paints with: the chosen family when it is installed,
// else the system's fixed-pitch font, at the chosen size.

#include <QFont>
#include <string>

QFont terminal_font(const std::string& family, int points);
