#include "terminal_opt_param.h"

#include "platform/record_fields.h"

namespace {

using namespace record_fields;
using T = terminal_opt_param;

constexpr field_list fields{
    field("PromptMlinePaste", &T::prompt_multiline_paste),
    attribute("PromptMlinePaste", "Lines", &T::paste_lines, limits{0, INT_MAX}),
    field("ExpandSelect", &T::expand_select),
    field("WholeSelect", &T::whole_select),
    field("HideOnType", &T::hide_on_type),
    field("RightPaste", &T::right_paste),
    field("SelectCopy", &T::select_copy),
};

} // namespace

bool terminal_opt_param::save_fields(pugi::xml_node element) const {
    fields.save(element, *this);
    return true;
}

bool terminal_opt_param::load_fields(pugi::xml_node element) {
    fields.load(element, *this);
    return true;
}
