#pragma once
// What a script's dialog() asks of the window that owns it: a modal form of
// labelled fields. The user interface implements it with a real dialog,
// tests with a scripted answer. The rules the form follows (which entry a
// list starts on, when OK is allowed) live here so every form agrees.

#include <chrono>
#include <string>
#include <vector>

enum class dialog_item_type { edit, dropdown, droplist };

struct dialog_item {
    std::string id; // the global variable that receives the value
    std::string label;
    dialog_item_type type = dialog_item_type::edit;
    std::vector<std::string> options;
    std::string default_value;
    bool require = false; // OK stays disabled while this field is blank
};

struct dialog_request {
    std::string title;
    std::vector<dialog_item> items;
};

class script_form {
  public:
    virtual ~script_form() = default;

    // Shows the form modally. True when the user pressed OK; `values` then
    // holds the text of each field, one per item in order.
    virtual bool ask(const dialog_request& request, std::vector<std::string>& values) = 0;

    // Called every few thousand instructions while a script runs, so the
    // owner can offer to stop a script that takes too long. Keep it cheap.
    virtual void script_busy(std::chrono::milliseconds running_for) { (void)running_for; }
};

// White space removed at both ends, as every field value is stored.
std::string trim_white_space(const std::string& text);

// The entry a list field starts on: the last option equal to the default,
// else the first one.
std::size_t initial_option(const dialog_item& item);

// OK is allowed exactly when every required field has a non-blank text.
bool form_accepts(const std::vector<dialog_item>& items, const std::vector<std::string>& texts);
