#include "close_handler.h"

#include "app/param_store.h"
#include "base/ui/string_table.h"

bool confirm_close(param_store& store, std::vector<host_record> open_sessions,
                   const ask_function& ask) {
    if (!open_sessions.empty() && !ask(tr_id(ids::confirm_close_all), tr_id(ids::caption_confirm)))
        return false;
    store.default_session().last_sessions = std::move(open_sessions);
    store.schedule_save();
    return true;
}
