#include "opt_page.h"

#include "base/ui/ask.h"
#include "base/ui/string_table.h"

void COptDialog::report_error(const QString& text) const {
    if (report_error_)
        report_error_(text);
    else
        message_box(const_cast<COptDialog*>(this), QMessageBox::Critical, tr_id(ids::caption_error),
                    text);
}
