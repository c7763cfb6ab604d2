#include "view_options.h"

#include "app/param_store.h"

terminal_view_options view_options(const param_store& store) {
    const terminal_opt_param& opt = store.terminal_options();
    const terminal_appearance_param& look = store.terminal_appearance();
    terminal_view_options options;
    options.margin = look.terminal_margin;
    options.line_spacing = look.line_spacing;
    options.max_columns = look.max_column;
    options.prompt_multiline_paste = opt.prompt_multiline_paste;
    options.paste_lines = opt.paste_lines;
    options.select_copy = opt.select_copy;
    options.right_paste = opt.right_paste;
    options.hide_on_type = opt.hide_on_type;
    options.whole_select = opt.whole_select;
    options.expand_select = opt.expand_select;
    options.shortcuts.copy_paste = opt.copy_paste_keys;
    options.shortcuts.zoom = opt.zoom_keys;
    options.shortcuts.scroll_keys = opt.scroll_keys;
    options.shortcuts.full_screen = opt.full_screen_key;
    return options;
}
