#include "new_button_dlg.h"

#include "app/script_engine.h"
#include "app/script_samples.h"
#include "app/ui/output/terminal_input.h"
#include "base/ui/string_table.h"
#include "icon_button.h"
#include "script_form_dlg.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

QString from_text(const std::string& text) {
    return QString::fromStdString(lf_line_ends(text));
}

QLabel* link(int text, QWidget* parent) {
    auto* label =
        new QLabel(QStringLiteral("<a href=\"#\">%1</a>").arg(tr_id(text).toHtmlEscaped()), parent);
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    return label;
}

} // namespace

CNewButtonDlg::CNewButtonDlg(script_engine& engine, const bar_prompts& prompts,
                             const script_button& button, QWidget* parent)
    : QDialog(parent), engine_(engine), prompts_(prompts),
      name_(new QLineEdit(QString::fromStdString(button.label), this)),
      tooltip_(new QLineEdit(QString::fromStdString(button.tooltip), this)),
      icon_(new QComboBox(this)), script_(new QPlainTextEdit(from_text(button.script), this)),
      output_(new QPlainTextEdit(this)) {
    setWindowTitle(tr_id(ids::button_design_title));
    setMinimumSize(600, 400);
    setSizeGripEnabled(true);

    icon_->setIconSize(QSize(16, 16));
    for (int i = 0; i < button_icon_count; ++i)
        icon_->addItem(button_icon(i), QString());
    icon_->setCurrentIndex(button.icon_index);
    icon_->setAccessibleName(tr_id(ids::button_icon));
    script_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    script_->setLineWrapMode(QPlainTextEdit::NoWrap);
    output_->setReadOnly(true);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(tr_id(ids::button_name), this), 0, 0);
    grid->addWidget(name_, 0, 1);
    grid->addWidget(new QLabel(tr_id(ids::button_tooltip), this), 1, 0);
    grid->addWidget(tooltip_, 1, 1);
    grid->addWidget(icon_, 0, 2);
    grid->addWidget(new QLabel(tr_id(ids::button_script), this), 2, 0);
    grid->addWidget(make_samples(), 2, 1, 1, 2);
    grid->addWidget(script_, 3, 0, 1, 3);
    grid->addWidget(new QLabel(tr_id(ids::button_output), this), 4, 0);
    grid->addWidget(output_, 5, 0, 1, 3);
    grid->addWidget(make_buttons(), 6, 0, 1, 3);
    grid->setRowStretch(3, 3);
    grid->setRowStretch(5, 1);
    grid->setColumnStretch(1, 1);

    auto update_ok = [this] { ok_->setEnabled(!name_->text().trimmed().isEmpty()); };
    connect(name_, &QLineEdit::textChanged, this, update_ok);
    update_ok();
}

QWidget* CNewButtonDlg::make_samples() {
    auto* samples = new QWidget(this);
    auto* row = new QHBoxLayout(samples);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch();
    QLabel* dialog = link(ids::dialog_sample, samples);
    QLabel* loop = link(ids::loop_sample, samples);
    connect(dialog, &QLabel::linkActivated, this, [this] { insert_sample(dialog_sample); });
    connect(loop, &QLabel::linkActivated, this, [this] { insert_sample(loop_sample); });
    row->addWidget(dialog);
    row->addWidget(loop);
    return samples;
}

QWidget* CNewButtonDlg::make_buttons() {
    auto* buttons = new QWidget(this);
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    auto* test = new QPushButton(tr_id(ids::button_test), buttons);
    ok_ = new QPushButton(tr_id(ids::button_ok), buttons);
    auto* cancel = new QPushButton(tr_id(ids::button_cancel), buttons);
    ok_->setDefault(true);
    row->addStretch();
    row->addWidget(test);
    row->addWidget(ok_);
    row->addWidget(cancel);
    connect(test, &QPushButton::clicked, this, &CNewButtonDlg::test);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    return buttons;
}

script_button CNewButtonDlg::button() const {
    return {icon_->currentIndex(), name_->text().toStdString(), tooltip_->text().toStdString(),
            script_->toPlainText().toStdString()};
}

// Replaces the selection, as typing would.
void CNewButtonDlg::insert_sample(std::string_view sample) {
    script_->insertPlainText(from_text(std::string(sample)));
    script_->setFocus();
}

void CNewButtonDlg::test() {
    widget_script_form form(*this, engine_, prompts_);
    std::string produced;
    if (engine_.run_script(form, lf_line_ends(script_->toPlainText().toStdString()), produced) == 0)
        output_->setPlainText(QString::fromStdString(produced));
    else
        output_->setPlainText(tr_id(ids::run_script_failed) +
                              QString::fromStdString(engine_.error_text()));
}
