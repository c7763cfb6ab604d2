#include "terminal_appearance_param.h"

#include "platform/record_fields.h"

namespace {

using namespace record_fields;
using T = terminal_appearance_param;

constexpr field_list fields{
    field("Margin", &T::terminal_margin, limits{0, T::max_margin}),
    field("MaxColumn", &T::max_column, limits{T::min_columns, INT_MAX}),
    field("LineSpacing", &T::line_spacing, limits{0, T::max_line_spacing}),
    field("IndicateSize", &T::indicate_size),
    field("CursorType", &T::cursor_type, limits{0, T::max_cursor_type}),
    field("CursorInterval", &T::cursor_interval, limits{T::min_cursor_interval, INT_MAX}),
    field("DefaultColorScheme", &T::default_color_scheme),
    field("DefaultConsoleType", &T::default_console_type),
};

} // namespace

bool terminal_appearance_param::save_fields(pugi::xml_node element) const {
    fields.save(element, *this);
    return true;
}

bool terminal_appearance_param::load_fields(pugi::xml_node element) {
    fields.load(element, *this);
    return true;
}
