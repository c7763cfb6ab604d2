// The "ButtonBar" section: its XML form and the rules for reading it.

#include "app/button_bar_param.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

pugi::xml_node parse(pugi::xml_document& document, const char* text) {
    EXPECT_TRUE(document.load_string(text));
    return document.child("ButtonBar");
}

std::vector<std::string> category_names(const button_bar_param& bar) {
    std::vector<std::string> names;
    for (const auto& category : bar.categories)
        names.push_back(category->category_name);
    return names;
}

TEST(button_bar_param, starts_with_an_empty_default_category) {
    button_bar_param bar;
    EXPECT_EQ(category_names(bar), std::vector<std::string>{"Default"});
    EXPECT_TRUE(bar.categories[0]->buttons.empty());
    EXPECT_EQ(bar.active_category, 0);
}

TEST(button_bar_param, add_button_needs_a_label) {
    button_bar_param bar;
    EXPECT_EQ(bar.add_button("", 1, "tip", "ls\n"), nullptr);
    script_button* added = bar.add_button("List", 2, "tip", "ls\n");
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(bar.categories[0]->buttons.size(), 1u);
    EXPECT_TRUE(bar.contains(added));
    bar.categories[0]->buttons.clear();
    EXPECT_FALSE(bar.contains(added));
}

TEST(button_bar_param, round_trip_keeps_everything) {
    button_bar_param bar;
    bar.add_button("List", 3, "show files", "<% for i=1,2 do print(i) end %>\nls -l & <done>\n");
    auto tools = std::make_unique<button_category>();
    tools->category_name = "Tools & more";
    bar.categories.push_back(std::move(tools));
    bar.active_category = 1;
    bar.add_button("Top", 0, "", "top\n");

    pugi::xml_document document;
    bar.save_tree(document);
    pugi::xml_node saved = document.child("ButtonBar");
    EXPECT_STREQ(saved.first_child().attribute("name").value(), "Default");
    EXPECT_FALSE(saved.first_child().attribute("active"));
    EXPECT_STREQ(saved.last_child().attribute("active").value(), "true");
    pugi::xml_node button = saved.first_child().child("Button");
    std::vector<std::string> fields;
    for (pugi::xml_node field : button.children())
        fields.emplace_back(field.name());
    EXPECT_EQ(fields, (std::vector<std::string>{"IconIndex", "Label", "Tooltip", "Script"}));

    button_bar_param loaded;
    loaded.load_tree(document);
    EXPECT_EQ(category_names(loaded), (std::vector<std::string>{"Default", "Tools & more"}));
    EXPECT_EQ(loaded.active_category, 1);
    const script_button& list = *loaded.categories[0]->buttons.at(0);
    EXPECT_EQ(list.icon_index, 3);
    EXPECT_EQ(list.label, "List");
    EXPECT_EQ(list.tooltip, "show files");
    EXPECT_EQ(list.script, "<% for i=1,2 do print(i) end %>\nls -l & <done>\n");
    EXPECT_EQ(loaded.categories[1]->buttons.at(0)->label, "Top");
}

TEST(button_bar_param, default_elements_gather_into_category_zero) {
    pugi::xml_document document;
    parse(document, R"(<ButtonBar>
        <Category name="Default"><Button><Label>a</Label></Button><Button><Label>b</Label></Button>
          <Button><Label>c</Label></Button></Category>
        <Category name="Work" active="true"><Button><Label>w</Label></Button></Category>
        <Category name="Default"><Button><Label>d</Label></Button></Category>
      </ButtonBar>)");
    button_bar_param bar;
    bar.load_tree(document);
    EXPECT_EQ(category_names(bar), (std::vector<std::string>{"Default", "Work"}));
    EXPECT_EQ(bar.categories[0]->buttons.size(), 4u);
    EXPECT_EQ(bar.categories[0]->buttons[3]->label, "d");
    EXPECT_EQ(bar.active_category, 1);
}

TEST(button_bar_param, load_rules) {
    pugi::xml_document document;
    parse(document, R"(<ButtonBar>
        <Category name=""><Button><IconIndex>7x</IconIndex></Button></Category>
        <Category active="True"><Button><Tooltip>t</Tooltip><Label>L</Label><Script>s</Script></Button></Category>
        <Category name="Default" active="true"/>
      </ButtonBar>)");
    button_bar_param bar;
    bar.active_category = 2;
    bar.load_tree(document);
    EXPECT_EQ(category_names(bar), (std::vector<std::string>{"Default", "undefined", "undefined"}));
    EXPECT_EQ(bar.active_category, 0); // only the exact text "true" counts
    const script_button& first = *bar.categories[1]->buttons.at(0);
    EXPECT_EQ(first.icon_index, 7);
    EXPECT_EQ(first.label, "");
    EXPECT_EQ(first.script, "");
    const script_button& second = *bar.categories[2]->buttons.at(0);
    EXPECT_EQ(second.icon_index, 0);
    EXPECT_EQ(second.label, "L");
    EXPECT_EQ(second.tooltip, "t");
    EXPECT_EQ(second.script, "s");
}

} // namespace
