#include "session_terminal_dlg.h"

#include "base/ui/string_table.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <algorithm>

CSessionTerminalDlg::CSessionTerminalDlg(host_record& host, QWidget* parent)
    : COptDialog(ids::options_terminal, parent), host_(host), console_(new QComboBox(this)),
      scrollback_(new QLineEdit(this)) {
    for (const char* type : {"vt100", "linux", "xterm"})
        console_->addItem(QString::fromLatin1(type));
    scrollback_->setMaxLength(5);
    scrollback_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), scrollback_));
    auto* form = new QFormLayout(this);
    form->addRow(tr_id(ids::terminal_label), console_);
    form->addRow(tr_id(ids::scrollback_label), scrollback_);
    connect(console_, &QComboBox::activated, this, [this] { set_modified(true); });
    connect(scrollback_, &QLineEdit::textEdited, this, [this] { set_modified(true); });
}

void CSessionTerminalDlg::read_options() {
    const int console = console_->findText(QString::fromStdString(host_.terminal.console_type));
    console_->setCurrentIndex(std::max(console, 0));
    scrollback_->setText(QString::number(host_.terminal.scrollback));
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
}
