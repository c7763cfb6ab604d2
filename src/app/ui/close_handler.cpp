#include "close_handler.h"

#include "app/param_store.h"
#include "string_table.h"

#include <QApplication>
#include <QMessageBox>

bool ask_ok_cancel(const QString& text, const QString& caption) {
    return QMessageBox::question(QApplication::activeWindow(), caption, text,
                                 QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

bool ask_yes_no(const QString& text, const QString& caption) {
    return QMessageBox::question(QApplication::activeWindow(), caption, text,
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

bool confirm_close(param_store& store, std::vector<host_record> open_sessions,
                   const ask_function& ask) {
    if (!open_sessions.empty() && !ask(tr_id(ids::confirm_close_all), tr_id(ids::caption_confirm)))
        return false;
    store.default_session().last_sessions = std::move(open_sessions);
    store.schedule_save();
    return true;
}
