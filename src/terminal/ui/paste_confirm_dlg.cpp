#include "paste_confirm_dlg.h"

#include "base/ui/string_table.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

CPasteConfirmDlg::CPasteConfirmDlg(const QString& text, QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr_id(ids::caption_confirm));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr_id(ids::paste_prompt), this));
    auto* content = new QPlainTextEdit(this);
    content->setReadOnly(true);
    QString shown = text;
    shown.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    content->setPlainText(shown);
    layout->addWidget(content);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr_id(ids::button_ok));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr_id(ids::button_cancel));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(480, 300);
}
