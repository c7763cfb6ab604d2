// Tabs people can tell apart, and the locale a remote shell is sent.
#include "session/locale_environment.h"
#include "session/tab_titles.h"

#include <gtest/gtest.h>

namespace {

using texts = std::vector<std::string>;

TEST(tab_titles, repeated_texts_are_numbered_in_tab_order) {
    struct {
        texts in;
        texts out;
    } const cases[] = {
        {{}, {}},
        {{"a", "b"}, {"a", "b"}},
        {{"a", "a", "b", "a"}, {"a", "a (2)", "b", "a (3)"}},
        {{"a (2)", "a", "a"}, {"a (2)", "a", "a (3)"}},
        {{"vim", "vim"}, {"vim", "vim (2)"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(distinct_tab_titles(c.in), c.out);
}

TEST(locale_environment, sends_lang_and_lc_variables_only) {
    const char* environment[] = {"PATH=/bin",   "LANG=de_DE.UTF-8", "LC_TIME=C", "LCX=1",
                                 "LANGUAGE=de", "LC_ALL=",          "broken",    nullptr};
    using pairs = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(locale_environment(environment),
              (pairs{{"LANG", "de_DE.UTF-8"}, {"LC_TIME", "C"}, {"LC_ALL", ""}}));
    EXPECT_TRUE(locale_environment(nullptr).empty());
}

} // namespace
