#include "session_terminal_dlg.h"

#include "base/ui/string_table.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <algorithm>

CSessionTerminalDlg::CSessionTerminalDlg(host_record& host, QWidget* parent)
    : COptDialog(ids::options_terminal, parent), host_(host), console_(new QComboBox(this)),
      scrollback_(new QLineEdit(this)), keys_(new QComboBox(this)),
      alt_escape_(new QCheckBox(tr_id(ids::alt_sends_escape), this)),
      keep_title_(new QCheckBox(tr_id(ids::keep_host_title), this)),
      clipboard_(new QCheckBox(tr_id(ids::clipboard_writes), this)) {
    for (const char* type : {"vt100", "linux", "xterm", "xterm-256color"})
        console_->addItem(QString::fromLatin1(type));
    scrollback_->setMaxLength(5);
    scrollback_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), scrollback_));
    // In the order of key_mode's values.
    keys_->addItem(tr_id(ids::key_mode_xterm));
    keys_->addItem(tr_id(ids::key_mode_compatible));
    auto* form = new QFormLayout(this);
    form->addRow(tr_id(ids::terminal_label), console_);
    form->addRow(tr_id(ids::scrollback_label), scrollback_);
    form->addRow(tr_id(ids::key_mode_label), keys_);
    form->addRow(alt_escape_);
    form->addRow(keep_title_);
    form->addRow(clipboard_);
    connect(console_, &QComboBox::activated, this, [this] { set_modified(true); });
    connect(scrollback_, &QLineEdit::textEdited, this, [this] { set_modified(true); });
    connect(keys_, &QComboBox::activated, this, [this] { set_modified(true); });
    for (QCheckBox* box : {alt_escape_, keep_title_, clipboard_})
        connect(box, &QCheckBox::clicked, this, [this] { set_modified(true); });
}

void CSessionTerminalDlg::read_options() {
    const int console = console_->findText(QString::fromStdString(host_.terminal.console_type));
    console_->setCurrentIndex(std::max(console, 0));
    scrollback_->setText(QString::number(host_.terminal.scrollback));
    keys_->setCurrentIndex(static_cast<int>(host_.terminal.keys));
    alt_escape_->setChecked(host_.terminal.alt_sends_escape);
    keep_title_->setChecked(host_.terminal.keep_host_title);
    clipboard_->setChecked(host_.terminal.clipboard_writes);
}

bool CSessionTerminalDlg::validate_options() {
    const QString text = scrollback_->text();
    if (text.isEmpty() || text.toInt() < min_scrollback) {
        report_error(tr_id(ids::scrollback_too_small));
        return false;
    }
    return true;
}

void CSessionTerminalDlg::write_options() {
    host_.terminal.console_type = console_->currentText().toStdString();
    host_.terminal.scrollback = scrollback_->text().toInt();
    host_.terminal.keys = static_cast<key_mode>(keys_->currentIndex());
    host_.terminal.alt_sends_escape = alt_escape_->isChecked();
    host_.terminal.keep_host_title = keep_title_->isChecked();
    host_.terminal.clipboard_writes = clipboard_->isChecked();
}
