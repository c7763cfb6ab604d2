#include "terminal_opt_dlg.h"

#include "base/ui/string_table.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

CTerminalOptDlg::CTerminalOptDlg(terminal_opt_param& record, QWidget* parent)
    : COptDialog(ids::options_terminal, parent), record_(record),
      prompt_(new QCheckBox(tr_id(ids::terminal_prompt_paste), this)), lines_(new QLineEdit(this)),
      select_copy_(new QCheckBox(tr_id(ids::terminal_select_copy), this)),
      right_paste_(new QCheckBox(tr_id(ids::terminal_right_paste), this)),
      hide_on_type_(new QCheckBox(tr_id(ids::terminal_hide_mouse), this)),
      expand_select_(new QCheckBox(tr_id(ids::terminal_expand_select), this)),
      whole_select_(new QCheckBox(tr_id(ids::terminal_whole_select), this)),
      copy_paste_keys_(new QCheckBox(tr_id(ids::keys_copy_paste), this)),
      zoom_keys_(new QCheckBox(tr_id(ids::keys_zoom), this)),
      scroll_keys_(new QCheckBox(tr_id(ids::keys_scroll), this)),
      full_screen_key_(new QCheckBox(tr_id(ids::keys_full_screen), this)) {
    lines_->setValidator(new QIntValidator(0, 999999, lines_));
    auto* paste = new QHBoxLayout;
    paste->addWidget(prompt_);
    paste->addWidget(lines_);
    paste->addWidget(new QLabel(tr_id(ids::terminal_paste_lines), this));
    paste->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(paste);
    for (QCheckBox* box :
         {select_copy_, right_paste_, hide_on_type_, expand_select_, whole_select_})
        layout->addWidget(box);
    auto* keys = new QGroupBox(tr_id(ids::keys_group), this);
    auto* keys_layout = new QVBoxLayout(keys);
    for (QCheckBox* box : {copy_paste_keys_, zoom_keys_, scroll_keys_, full_screen_key_})
        keys_layout->addWidget(box);
    layout->addWidget(keys);
    layout->addStretch();
    for (QCheckBox* box :
         {prompt_, select_copy_, right_paste_, hide_on_type_, expand_select_, whole_select_,
          copy_paste_keys_, zoom_keys_, scroll_keys_, full_screen_key_})
        connect(box, &QCheckBox::clicked, this, &CTerminalOptDlg::store);
    connect(lines_, &QLineEdit::textEdited, this, &CTerminalOptDlg::store);
}

void CTerminalOptDlg::read_options() {
    work_ = record_;
    prompt_->setChecked(work_.prompt_multiline_paste);
    lines_->setText(QString::number(work_.paste_lines));
    lines_->setEnabled(work_.prompt_multiline_paste);
    select_copy_->setChecked(work_.select_copy);
    right_paste_->setChecked(work_.right_paste);
    hide_on_type_->setChecked(work_.hide_on_type);
    expand_select_->setChecked(work_.expand_select);
    whole_select_->setChecked(work_.whole_select);
    copy_paste_keys_->setChecked(work_.copy_paste_keys);
    zoom_keys_->setChecked(work_.zoom_keys);
    scroll_keys_->setChecked(work_.scroll_keys);
    full_screen_key_->setChecked(work_.full_screen_key);
}

// An empty line count is 0.
void CTerminalOptDlg::store() {
    work_.prompt_multiline_paste = prompt_->isChecked();
    lines_->setEnabled(work_.prompt_multiline_paste);
    work_.paste_lines = lines_->text().toInt();
    work_.select_copy = select_copy_->isChecked();
    work_.right_paste = right_paste_->isChecked();
    work_.hide_on_type = hide_on_type_->isChecked();
    work_.expand_select = expand_select_->isChecked();
    work_.whole_select = whole_select_->isChecked();
    work_.copy_paste_keys = copy_paste_keys_->isChecked();
    work_.zoom_keys = zoom_keys_->isChecked();
    work_.scroll_keys = scroll_keys_->isChecked();
    work_.full_screen_key = full_screen_key_->isChecked();
    set_modified(true);
}

void CTerminalOptDlg::write_options() {
    record_ = work_;
}
