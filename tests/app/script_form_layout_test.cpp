// The script dialog's geometry: columns, their fill order and the places of
// labels, inputs and buttons.

#include "app/script_form_layout.h"

#include <gtest/gtest.h>

namespace {

struct layout_case {
    int line;
    int items, frame_width, frame_height;
    int columns, width, height;
};

TEST(script_form_layout, adds_columns_until_wider_than_high) {
    const layout_case cases[] = {
        {__LINE__, 0, 0, 0, 1, 219, 34},    {__LINE__, 6, 16, 39, 1, 235, 223},
        {__LINE__, 7, 16, 39, 2, 460, 173}, {__LINE__, 12, 16, 39, 2, 460, 223},
        {__LINE__, 40, 0, 0, 3, 669, 384},
    };
    const dialog_metrics metrics;
    for (const layout_case& c : cases) {
        form_layout layout = layout_form(metrics, c.items, c.frame_width, c.frame_height);
        EXPECT_EQ(layout.columns, c.columns) << "line " << c.line;
        EXPECT_EQ(layout.width, c.width) << "line " << c.line;
        EXPECT_EQ(layout.height, c.height) << "line " << c.line;
    }
}

TEST(script_form_layout, first_columns_take_the_remainder) {
    EXPECT_EQ(column_sizes(7, 2), (std::vector<int>{4, 3}));
    EXPECT_EQ(column_sizes(40, 3), (std::vector<int>{14, 13, 13}));
    EXPECT_EQ(column_sizes(2, 3), (std::vector<int>{1, 1, 0}));
}

TEST(script_form_layout, places_fields_and_buttons) {
    const dialog_metrics m;
    EXPECT_EQ(label_rect(m, 1, 2), (form_rect{232, 57, 80, 20}));
    EXPECT_EQ(input_rect(m, 1, 2), (form_rect{317, 57, 120, 20}));
    EXPECT_EQ(ok_rect(m, 400, 200), (form_rect{266, 173, 60, 20}));
    EXPECT_EQ(cancel_rect(m, 400, 200), (form_rect{333, 173, 60, 20}));
}

TEST(script_form_layout, metrics_follow_each_resolution) {
    dialog_metrics m = dialog_metrics::scaled(144, 192);
    EXPECT_EQ(m.margin, 11);
    EXPECT_EQ(m.label_width, 120);
    EXPECT_EQ(m.row_height, 40);
    EXPECT_EQ(m.row_gap, 10);
    EXPECT_EQ(m.button_width, 90);
}

} // namespace
