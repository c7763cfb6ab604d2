#include "tab_titles.h"

#include <unordered_map>
#include <unordered_set>

namespace {

std::string numbered(const std::string& text, int n) {
    return text + " (" + std::to_string(n) + ')';
}

} // namespace

std::vector<std::string> distinct_tab_titles(const std::vector<std::string>& texts) {
    std::vector<std::string> titles;
    titles.reserve(texts.size());
    std::unordered_set<std::string> shown;
    std::unordered_map<std::string, int> last_number; // per text, the number it had last
    for (const std::string& text : texts) {
        int& n = last_number[text];
        std::string title = ++n == 1 ? text : numbered(text, n);
        // A host may be called "a (2)" itself: the number goes on until free.
        while (!shown.insert(title).second)
            title = numbered(text, ++n);
        titles.push_back(std::move(title));
    }
    return titles;
}
