#pragma once
// Where the chat window and the button bar send text: the input queue of the
// active terminal tab, as if the user had typed it.

#include <functional>
#include <string>
#include <string_view>

class send_queue;

// The active terminal tab's queue, or null while no terminal tab is active.
using terminal_input = std::function<send_queue*()>;

// The text with every CR LF pair turned into LF, the line end sessions get.
std::string lf_line_ends(std::string_view text);
