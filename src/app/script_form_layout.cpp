#include "script_form_layout.h"

#include <algorithm>

namespace {

int scale(int length, int dpi) {
    return (length * dpi + 48) / 96;
}

int column_width(const dialog_metrics& m) {
    return m.label_gap + m.label_width + m.input_width;
}

} // namespace

dialog_metrics dialog_metrics::scaled(int dpi_x, int dpi_y) {
    dialog_metrics m;
    m.margin = scale(m.margin, dpi_x);
    m.label_width = scale(m.label_width, dpi_x);
    m.input_width = scale(m.input_width, dpi_x);
    m.row_height = scale(m.row_height, dpi_y);
    m.label_gap = scale(m.label_gap, dpi_x);
    m.column_gap = scale(m.column_gap, dpi_x);
    m.row_gap = scale(m.row_gap, dpi_y);
    m.button_width = scale(m.button_width, dpi_x);
    return m;
}

form_layout layout_form(const dialog_metrics& m, int items, int frame_width, int frame_height) {
    items = std::max(items, 0);
    form_layout layout;
    // One more row than fields leaves room for the buttons.
    auto height_for = [&](int rows) {
        return frame_height + m.row_height * (rows + 1) + m.row_gap * rows + 2 * m.margin;
    };
    auto width_for = [&](int columns) {
        return (columns - 1) * m.column_gap + columns * column_width(m) + frame_width +
               2 * m.margin;
    };
    layout.height = height_for(items);
    layout.width = width_for(1);
    if (layout.height < layout.width) return layout;
    int step = m.column_gap + column_width(m);
    for (int columns = 2;; ++columns) {
        layout = {columns, width_for(columns), height_for((items + columns - 1) / columns)};
        if (layout.height < layout.width) break;
        // Past one field per column only the width changes; if it cannot
        // grow the form never gets wider than high, so take what we have.
        if (columns >= items && step <= 0) break;
    }
    return layout;
}

std::vector<int> column_sizes(int items, int columns) {
    columns = std::max(columns, 1);
    std::vector<int> sizes(static_cast<std::size_t>(columns), std::max(items, 0) / columns);
    for (int i = 0; i < std::max(items, 0) % columns; ++i)
        ++sizes[static_cast<std::size_t>(i)];
    return sizes;
}

form_rect label_rect(const dialog_metrics& m, int column, int row) {
    int x = m.margin + column * (m.label_gap + m.column_gap + m.label_width + m.input_width);
    int y = m.margin + row * (m.row_height + m.row_gap);
    return {x, y, m.label_width, m.row_height};
}

form_rect input_rect(const dialog_metrics& m, int column, int row) {
    form_rect label = label_rect(m, column, row);
    return {label.x + m.label_width + m.label_gap, label.y, m.input_width, m.row_height};
}

form_rect ok_rect(const dialog_metrics& m, int client_width, int client_height) {
    return {client_width - 2 * (m.button_width + m.margin), client_height - m.row_height - m.margin,
            m.button_width, m.row_height};
}

form_rect cancel_rect(const dialog_metrics& m, int client_width, int client_height) {
    return {client_width - m.button_width - m.margin, client_height - m.row_height - m.margin,
            m.button_width, m.row_height};
}
