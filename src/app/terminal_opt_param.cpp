#include "terminal_opt_param.h"

#include "option_values.h"

bool terminal_opt_param::save_fields(pugi::xml_node element) const {
    xml_value::write_bool(element, "PromptMlinePaste", prompt_multiline_paste);
    element.last_child().append_attribute("Lines") = paste_lines;
    xml_value::write_bool(element, "ExpandSelect", expand_select);
    xml_value::write_bool(element, "WholeSelect", whole_select);
    xml_value::write_bool(element, "HideOnType", hide_on_type);
    xml_value::write_bool(element, "RightPaste", right_paste);
    xml_value::write_bool(element, "SelectCopy", select_copy);
    return true;
}

bool terminal_opt_param::load_fields(pugi::xml_node element) {
    if (pugi::xml_node paste = element.child("PromptMlinePaste")) {
        prompt_multiline_paste = xml_value::is_true(paste.text().get());
        if (pugi::xml_attribute lines = paste.attribute("Lines"))
            paste_lines = option_values::clamp_int(xml_value::parse_unsigned(lines.value()));
    }
    xml_value::read_bool(element, "SelectCopy", select_copy);
    xml_value::read_bool(element, "RightPaste", right_paste);
    xml_value::read_bool(element, "HideOnType", hide_on_type);
    xml_value::read_bool(element, "WholeSelect", whole_select);
    xml_value::read_bool(element, "ExpandSelect", expand_select);
    return true;
}
