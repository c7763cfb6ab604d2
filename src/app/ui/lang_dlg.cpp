#include "lang_dlg.h"

#include "app/language_table.h"
#include "base/ui/string_table.h"
#include "base/ui/translator.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CLangDlg::CLangDlg(const QLocale& preferred, QWidget* parent)
    : QDialog(parent), prompt_(new QLabel(this)), languages_(new QComboBox(this)) {
    const std::uint16_t wanted = language_id_of(preferred);
    for (const language_row& row : language_table) {
        languages_->addItem(QString::fromUtf8(row.display_name.data(), row.display_name.size()),
                            row.key);
        if (row.langid == wanted) languages_->setCurrentIndex(languages_->count() - 1);
    }

    // A button of our own: the box would give a standard button Qt's text.
    auto* buttons = new QDialogButtonBox(this);
    ok_ = buttons->addButton(QString(), QDialogButtonBox::AcceptRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt_);
    layout->addWidget(languages_);
    layout->addWidget(buttons);
    retranslate();
}

int CLangDlg::chosen_key() const {
    return languages_->currentData().toInt();
}

void CLangDlg::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    QDialog::changeEvent(event);
}

void CLangDlg::retranslate() {
    setWindowTitle(tr_id(ids::language_title));
    prompt_->setText(tr_id(ids::language_prompt));
    ok_->setText(tr_id(ids::button_ok));
}
