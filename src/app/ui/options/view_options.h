#pragma once
// The terminal view's options as the configuration keeps them.

#include "terminal/ui/terminal_view.h"

class param_store;

terminal_view_options view_options(const param_store& store);
