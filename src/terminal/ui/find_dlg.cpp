#include "find_dlg.h"

#include "base/ui/ask.h"
#include "base/ui/string_table.h"
#include "terminal_view.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CFindDlg::CFindDlg(CTerminalView& view, QWidget* parent)
    : QDialog(parent), view_(view), content_(new QLineEdit(this)),
      down_(new QCheckBox(tr_id(ids::find_down), this)),
      whole_word_(new QCheckBox(tr_id(ids::find_whole_word), this)),
      match_case_(new QCheckBox(tr_id(ids::find_case), this)) {
    view_.restart_find(); // each Find begins afresh, not where the last one ended
    setWindowTitle(tr_id(ids::find_title));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    form->addRow(tr_id(ids::find_content), content_);
    layout->addLayout(form);
    layout->addWidget(down_);
    layout->addWidget(whole_word_);
    layout->addWidget(match_case_);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* search_button =
        buttons->addButton(tr_id(ids::find_search), QDialogButtonBox::ActionRole);
    search_button->setDefault(true);
    buttons->addButton(tr_id(ids::button_cancel), QDialogButtonBox::RejectRole);
    connect(search_button, &QPushButton::clicked, this, [this] { search(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    not_found_ = [this](const QString& text) {
        message_box(this, QMessageBox::Information, tr_id(ids::program_name),
                    tr_format(ids::find_not_found, text.toUtf8().constData()));
    };
}

bool CFindDlg::search() {
    const QString text = content_->text();
    if (view_.find(text, !down_->isChecked(), whole_word_->isChecked(), match_case_->isChecked()))
        return true;
    not_found_(text);
    return false;
}
