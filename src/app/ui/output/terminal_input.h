#pragma once
// Where the chat window and the button bar send text: the input queue of the
// active terminal tab, as if the user had typed it, or, while input goes to
// many tabs, the queues of all of them.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class send_queue;

// The queues that typed text goes to; none while no terminal tab is active.
using terminal_input = std::function<std::vector<send_queue*>()>;

// The text with every CR LF pair turned into LF, the line end sessions get.
std::string lf_line_ends(std::string_view text);
