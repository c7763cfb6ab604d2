#pragma once
// Where a script dialog's fields go. The form grows more columns until it is
// wider than high, and fills the columns in order, the first ones taking one
// field more when the fields don't divide evenly.

#include <vector>

struct dialog_metrics {
    int margin = 7; // also used vertically
    int label_width = 80;
    int input_width = 120;
    int row_height = 20;
    int label_gap = 5; // between a label and its input
    int column_gap = 20;
    int row_gap = 5;
    int button_width = 60;

    // The lengths above are for 96 dots per inch; horizontal ones follow
    // the horizontal resolution, vertical ones the vertical.
    static dialog_metrics scaled(int dpi_x, int dpi_y);
};

struct form_rect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const form_rect&) const = default;
};

struct form_layout {
    int columns = 1;
    int width = 0; // of the window, frame included
    int height = 0;
};

// `frame_width` and `frame_height`: the window size minus its client size.
form_layout layout_form(const dialog_metrics& metrics, int items, int frame_width,
                        int frame_height);

// How many fields each column takes.
std::vector<int> column_sizes(int items, int columns);

// The label of the `row`-th field of column `column`; its input follows it.
form_rect label_rect(const dialog_metrics& metrics, int column, int row);
form_rect input_rect(const dialog_metrics& metrics, int column, int row);

// The OK and Cancel buttons in the bottom-right corner of the client area.
form_rect ok_rect(const dialog_metrics& metrics, int client_width, int client_height);
form_rect cancel_rect(const dialog_metrics& metrics, int client_width, int client_height);
