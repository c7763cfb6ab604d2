#include "highlight_rule_dlg.h"

#include "base/ui/ask.h"
#include "base/ui/standard_buttons.h"
#include "base/ui/string_table.h"
#include "color_swatch.h"
#include "terminal/ui/highlighter.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>

namespace {

// A check box that switches a colour on, with the colour beside it.
QHBoxLayout* colour_row(QCheckBox* use, CColorSwatch* swatch) {
    auto* row = new QHBoxLayout;
    row->addWidget(use);
    row->addWidget(swatch);
    row->addStretch();
    QObject::connect(use, &QCheckBox::toggled, swatch, &QWidget::setEnabled);
    return row;
}

} // namespace

CHighlightRuleDlg::CHighlightRuleDlg(const highlight_rule& rule, QWidget* parent)
    : QDialog(parent), rule_(rule), pattern_(new QLineEdit(this)),
      regex_(new QCheckBox(tr_id(ids::highlight_regex), this)),
      match_case_(new QCheckBox(tr_id(ids::highlight_match_case), this)),
      use_foreground_(new QCheckBox(tr_id(ids::highlight_foreground), this)),
      foreground_(new CColorSwatch(this)),
      use_background_(new QCheckBox(tr_id(ids::highlight_background), this)),
      background_(new CColorSwatch(this)), bold_(new QCheckBox(tr_id(ids::highlight_bold), this)) {
    setWindowTitle(tr_id(ids::highlight_rule_title));
    pattern_->setText(QString::fromStdString(rule.pattern));
    regex_->setChecked(rule.regex);
    match_case_->setChecked(rule.match_case);
    use_foreground_->setChecked(rule.foreground.has_value());
    foreground_->set_color(rule.foreground.value_or(0x4040F0));
    foreground_->setEnabled(rule.foreground.has_value());
    use_background_->setChecked(rule.background.has_value());
    background_->set_color(rule.background.value_or(0x000000));
    background_->setEnabled(rule.background.has_value());
    bold_->setChecked(rule.bold);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    name_standard_buttons(*buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &CHighlightRuleDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* form = new QFormLayout(this);
    form->addRow(tr_id(ids::highlight_pattern), pattern_);
    form->addRow(regex_);
    form->addRow(match_case_);
    form->addRow(colour_row(use_foreground_, foreground_));
    form->addRow(colour_row(use_background_, background_));
    form->addRow(bold_);
    form->addRow(buttons);
}

void CHighlightRuleDlg::refuse(const QString& text) {
    if (report_)
        report_(text);
    else
        message_box(this, QMessageBox::Critical, tr_id(ids::caption_error), text);
    pattern_->setFocus();
}

void CHighlightRuleDlg::accept() {
    highlight_rule edited;
    edited.pattern = pattern_->text().toStdString();
    edited.regex = regex_->isChecked();
    edited.match_case = match_case_->isChecked();
    if (use_foreground_->isChecked()) edited.foreground = foreground_->color();
    if (use_background_->isChecked()) edited.background = background_->color();
    edited.bold = bold_->isChecked();
    if (edited.pattern.empty()) {
        refuse(tr_id(ids::highlight_pattern_empty));
        return;
    }
    if (const QString error = highlight_pattern_error(edited); !error.isEmpty()) {
        refuse(tr_format(ids::highlight_pattern_invalid, error.toUtf8().constData()));
        return;
    }
    rule_ = std::move(edited);
    QDialog::accept();
}
