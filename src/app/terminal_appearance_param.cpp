#include "terminal_appearance_param.h"

#include "option_values.h"

bool terminal_appearance_param::save_fields(pugi::xml_node element) const {
    xml_value::write_int(element, "Margin", terminal_margin);
    xml_value::write_int(element, "MaxColumn", max_column);
    xml_value::write_int(element, "LineSpacing", line_spacing);
    xml_value::write_bool(element, "IndicateSize", indicate_size);
    xml_value::write_int(element, "CursorType", cursor_type);
    xml_value::write_int(element, "CursorInterval", cursor_interval);
    xml_value::write_text(element, "DefaultColorScheme", default_color_scheme);
    xml_value::write_text(element, "DefaultConsoleType", default_console_type);
    return true;
}

bool terminal_appearance_param::load_fields(pugi::xml_node element) {
    using option_values::read_clamped;
    read_clamped(element, "Margin", terminal_margin, 0, max_margin);
    read_clamped(element, "MaxColumn", max_column, min_columns);
    read_clamped(element, "LineSpacing", line_spacing, 0, max_line_spacing);
    xml_value::read_bool(element, "IndicateSize", indicate_size);
    read_clamped(element, "CursorType", cursor_type, 0, max_cursor_type);
    read_clamped(element, "CursorInterval", cursor_interval, min_cursor_interval);
    xml_value::read_text(element, "DefaultColorScheme", default_color_scheme);
    xml_value::read_text(element, "DefaultConsoleType", default_console_type);
    return true;
}
