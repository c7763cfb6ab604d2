#include "script_form.h"

namespace {

bool is_white_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

} // namespace

std::string trim_white_space(const std::string& text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && is_white_space(text[begin]))
        ++begin;
    while (end > begin && is_white_space(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

std::size_t initial_option(const dialog_item& item) {
    std::size_t chosen = 0;
    for (std::size_t i = 0; i < item.options.size(); ++i)
        if (item.options[i] == item.default_value) chosen = i;
    return chosen;
}

bool form_accepts(const std::vector<dialog_item>& items, const std::vector<std::string>& texts) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!items[i].require) continue;
        if (i >= texts.size() || trim_white_space(texts[i]).empty()) return false;
    }
    return true;
}
