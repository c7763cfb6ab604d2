#pragma once
// Tabs people can tell apart: a tab whose text an earlier tab shows
// already gets " (2)", the next " (3)", and so on.

#include <string>
#include <vector>

// The texts of the tabs in their order, each made unique.
std::vector<std::string> distinct_tab_titles(const std::vector<std::string>& texts);
