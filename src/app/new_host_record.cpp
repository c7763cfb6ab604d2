#include "new_host_record.h"

#include "param_store.h"
#include "terminal/apply_scheme.h"

host_record new_host_record(const param_store& store) {
    host_record host = make_host_record();
    const terminal_appearance_param& look = store.terminal_appearance();
    host.terminal.console_type = look.default_console_type;
    host.terminal.color_scheme = look.default_color_scheme;
    host.terminal.cursor_type = look.cursor_type;
    host.terminal.cursor_interval = look.cursor_interval;
    apply_scheme(host.terminal, store.color_schemes(), store.ansi_color());
    return host;
}
