#include "terminal_opt_param.h"

#include "platform/record_fields.h"

namespace {

using namespace record_fields;
using T = terminal_opt_param;

// The key switches are written only when changed, so the section of a user
// who never touched them reads and writes as before.
struct unless_default {
    bool fallback;
    void save(pugi::xml_node parent, const char* name, bool value) const {
        if (value != fallback) parent.append_child(name).text().set(boolean{}.write(value).c_str());
    }
    void load(pugi::xml_node parent, const char* name, bool& value) const {
        if (const pugi::xml_node stored = parent.child(name))
            boolean{}.read(stored.text().get(), value);
    }
};

constexpr field_list fields{
    field("PromptMlinePaste", &T::prompt_multiline_paste),
    attribute("PromptMlinePaste", "Lines", &T::paste_lines, limits{0, INT_MAX}),
    field("ExpandSelect", &T::expand_select),
    field("WholeSelect", &T::whole_select),
    field("HideOnType", &T::hide_on_type),
    field("RightPaste", &T::right_paste),
    field("SelectCopy", &T::select_copy),
    field("CopyPasteKeys", &T::copy_paste_keys, unless_default{true}),
    field("ZoomKeys", &T::zoom_keys, unless_default{true}),
    field("ScrollKeys", &T::scroll_keys, unless_default{true}),
    field("FullScreenKey", &T::full_screen_key, unless_default{false}),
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
