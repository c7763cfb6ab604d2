#pragma once
// What a paste sends to the host. With bracketed paste (mode 2004) set the
// text goes between CSI 200 ~ and CSI 201 ~, and every ESC in it is
// dropped, so pasted text can never end the bracket early and have the
// shell run what follows as typed commands.

#include <string>
#include <string_view>

std::string paste_bytes(std::string_view text, bool bracketed);
