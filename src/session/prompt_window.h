#pragma once
// The window that asks the user on behalf of a transport's worker: the main
// frame registers itself for its lifetime. Without one every question is
// declined, which is what non-interactive users of a transport get.

class message_target;

void set_prompt_window(message_target* window);
message_target* prompt_window();
