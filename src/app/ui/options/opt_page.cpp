#include "opt_page.h"

#include "base/ui/string_table.h"

#include <QMessageBox>

void COptDialog::report_error(const QString& text) const {
    if (report_error_)
        report_error_(text);
    else
        QMessageBox::critical(const_cast<COptDialog*>(this), tr_id(ids::caption_error), text);
}
