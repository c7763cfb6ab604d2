#include "server_page.h"

#include "base/ui/ask.h"
#include "base/ui/string_table.h"
#include "start_failure_text.h"

CServerPage::CServerPage(int title_id, std::function<void()> save, QWidget* parent)
    : CMyPage(title_id, parent), save_(std::move(save)), show_error_([this](const QString& text) {
          message_box(this, QMessageBox::Critical, tr_id(ids::caption_error), text);
      }) {}

void CServerPage::show_error(int text_id) const {
    show_error_(tr_id(text_id));
}

void CServerPage::show_start_error(int text_id, const start_failure& failure) const {
    const QString reason = start_failure_text(failure);
    show_error_(reason.isEmpty() ? tr_id(text_id) : tr_id(text_id) + "\n" + reason);
}

bool CServerPage::apply_page() {
    if (!restart()) return false;
    save_();
    set_modified(false);
    applied();
    return true;
}
