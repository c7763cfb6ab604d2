#include "color_scheme_editor.h"

#include "base/ui/string_table.h"
#include "color_swatch.h"
#include "terminal/named_entries.h"
#include "terminal/ui/terminal_font.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Normal and bold name of each ANSI colour; the normal names show entries
// 0-7, the bold ones 8-15.
constexpr int ansi_names[8][2] = {
    {ids::ansi_black, ids::ansi_black_bold}, {ids::ansi_red, ids::ansi_red_bold},
    {ids::ansi_green, ids::ansi_green_bold}, {ids::ansi_yellow, ids::ansi_yellow_bold},
    {ids::ansi_blue, ids::ansi_blue_bold},   {ids::ansi_magenta, ids::ansi_magenta_bold},
    {ids::ansi_cyan, ids::ansi_cyan_bold},   {ids::ansi_white, ids::ansi_white_bold},
};

} // namespace

CNewColorSchemeDlg::CNewColorSchemeDlg(color_scheme scheme, std::optional<color_scheme> stored,
                                       const std::vector<ansi_color_plan>& plans, QWidget* parent)
    : QDialog(parent), scheme_(std::move(scheme)), stored_(std::move(stored)), plans_(plans),
      monochrome_(new QRadioButton(tr_id(ids::scheme_monochrome), this)),
      ansi_(new QRadioButton(tr_id(ids::options_ansi_color), this)), plan_(new QComboBox(this)),
      bold_as_bright_(new QCheckBox(tr_id(ids::scheme_bold_as_bright), this)),
      foreground_(new CColorSwatch(this)), background_(new CColorSwatch(this)),
      reset_(new QPushButton(tr_id(ids::button_reset), this)), sample_(new QListWidget(this)) {
    setWindowTitle(tr_format(ids::scheme_editor_title, scheme_.name.c_str()));
    for (const ansi_color_plan& plan : plans_)
        plan_->addItem(QString::fromStdString(plan.name));
    sample_->setFont(terminal_font({}, 10));
    sample_->setSelectionMode(QAbstractItemView::NoSelection);
    reset_->setEnabled(stored_.has_value());

    auto* mode = new QHBoxLayout;
    mode->addWidget(monochrome_);
    mode->addWidget(ansi_);
    mode->addWidget(plan_);
    auto* colors = new QFormLayout;
    colors->addRow(tr_id(ids::scheme_foreground), foreground_);
    colors->addRow(tr_id(ids::scheme_background), background_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr_id(ids::button_ok));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr_id(ids::button_cancel));
    buttons->addButton(reset_, QDialogButtonBox::ResetRole);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(sample_);
    layout->addLayout(mode);
    layout->addWidget(bold_as_bright_);
    layout->addLayout(colors);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(monochrome_, &QRadioButton::clicked, this, [this] {
        scheme_.ansi_color_mode = false;
        show_scheme();
    });
    connect(ansi_, &QRadioButton::clicked, this, [this] {
        scheme_.ansi_color_mode = true;
        show_scheme();
    });
    connect(bold_as_bright_, &QCheckBox::toggled, this,
            [this](bool on) { scheme_.bold_as_bright = on; });
    connect(plan_, &QComboBox::activated, this, [this] {
        scheme_.plan_name = plan_->currentText().toStdString();
        show_sample();
    });
    connect(foreground_, &CColorSwatch::color_chosen, this, [this](colorref color) {
        scheme_.foreground = color;
        show_sample();
    });
    connect(background_, &CColorSwatch::color_chosen, this, [this](colorref color) {
        scheme_.background = color;
        show_sample();
    });
    connect(reset_, &QPushButton::clicked, this, [this] {
        scheme_ = *stored_;
        show_scheme();
    });
    show_scheme();
}

void CNewColorSchemeDlg::show_scheme() {
    monochrome_->setChecked(!scheme_.ansi_color_mode);
    ansi_->setChecked(scheme_.ansi_color_mode);
    plan_->setEnabled(scheme_.ansi_color_mode);
    // Brightening picks from the plan, so it means something only with ANSI colours.
    bold_as_bright_->setChecked(scheme_.bold_as_bright);
    bold_as_bright_->setEnabled(scheme_.ansi_color_mode);
    plan_->setCurrentIndex(std::max(plan_->findText(QString::fromStdString(scheme_.plan_name)), 0));
    foreground_->set_color(scheme_.foreground);
    background_->set_color(scheme_.background);
    show_sample();
}

// With ANSI colours every name shows in its plan colour, else "Normal" and
// "Bold" show in the foreground.
void CNewColorSchemeDlg::show_sample() {
    sample_->clear();
    QPalette palette = sample_->palette();
    palette.setColor(QPalette::Base, to_qcolor(scheme_.background));
    sample_->setPalette(palette);
    auto add = [this](int text, colorref color, bool bold) {
        auto* line = new QListWidgetItem(tr_id(text), sample_);
        line->setForeground(to_qcolor(color));
        QFont font = sample_->font();
        font.setBold(bold);
        line->setFont(font);
    };
    if (!scheme_.ansi_color_mode) {
        add(ids::sample_normal, scheme_.foreground, false);
        add(ids::sample_bold, scheme_.foreground, true);
        return;
    }
    const ansi_color_plan* plan = find_named(plans_, scheme_.plan_name);
    if (!plan && !plans_.empty()) plan = &plans_.front();
    if (!plan) return;
    for (int i = 0; i < 8; ++i) {
        add(ansi_names[i][0], plan->colors[i], false);
        add(ansi_names[i][1], plan->colors[i + 8], true);
    }
}
