#pragma once
// What a host told the terminal beside the screen's text: the title and
// its stack, the shell's current folder, clipboard writes, the colours it
// changed and the hyperlinks around its text. The parser sets it, the
// session hands the changes to the window.

#include "color_table.h"
#include "link_table.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

struct host_state {
    static constexpr std::size_t title_stack_depth = 10;
    static constexpr std::size_t max_title = 1024; // bytes of UTF-8

    // What changed since the window last looked (bits of `changes`).
    enum change : unsigned { title_change = 1, color_change = 2 };

    std::string title; // OSC 0, 1 and 2; empty: the host set none
    std::vector<std::string> title_stack;
    // The shell's current folder (OSC 7), a path.
    std::string folder;
    // OSC 52 writes are taken only when the session allows them.
    bool clipboard_writes = false;
    std::optional<std::string> clipboard; // text for the window to put on the clipboard
    color_table colors;
    link_table links;
    unsigned changes = 0;

    void set_title(std::string text) {
        title = std::move(text);
        changes |= title_change;
    }
    void push_title() {
        if (title_stack.size() == title_stack_depth) title_stack.erase(title_stack.begin());
        title_stack.push_back(title);
    }
    void pop_title() {
        if (title_stack.empty()) return;
        set_title(std::move(title_stack.back()));
        title_stack.pop_back();
    }
};
