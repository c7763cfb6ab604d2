#pragma once
// The font a terminal paints with: the chosen family when it is installed,
// else the system's fixed-pitch font, at the chosen size.

#include <QFont>
#include <string>

QFont terminal_font(const std::string& family, int points);

// True when the face's letters, narrow and wide, advance by one width.
bool letters_share_one_width(const QFont& font);
