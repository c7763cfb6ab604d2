#include "terminal_appearance_dlg.h"

#include "base/ui/string_table.h"
#include "cursor_sample.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QIntValidator>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr const char* console_types[] = {"vt100", "linux", "xterm", "xterm-256color"};

QLineEdit* number_edit(QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setValidator(new QIntValidator(0, 99999, edit));
    return edit;
}

} // namespace

CTerminalAppearanceDlg::CTerminalAppearanceDlg(terminal_appearance_param& record,
                                               const std::vector<color_scheme>& schemes,
                                               QWidget* parent)
    : COptDialog(ids::options_appearance, parent), record_(record), schemes_(schemes),
      margin_(number_edit(this)), max_column_(number_edit(this)), line_spacing_(number_edit(this)),
      indicate_size_(new QCheckBox(tr_id(ids::appearance_indicate_size), this)),
      style_(new QComboBox(this)), interval_(number_edit(this)), scheme_(new QComboBox(this)),
      console_(new QComboBox(this)), sample_(new CCursorSample(this)) {
    for (int id : {ids::cursor_vertical, ids::cursor_horizontal, ids::cursor_block})
        style_->addItem(tr_id(id));
    for (const char* type : console_types)
        console_->addItem(QString::fromLatin1(type));
    sample_->set_text(QStringLiteral("Vantrel"));
    sample_->setMinimumHeight(40);

    auto* form = new QFormLayout;
    form->addRow(tr_id(ids::appearance_margin), margin_);
    form->addRow(tr_id(ids::appearance_max_column), max_column_);
    form->addRow(tr_id(ids::appearance_line_spacing), line_spacing_);
    form->addRow(indicate_size_);
    auto* cursor = new QGroupBox(tr_id(ids::appearance_cursor), this);
    auto* cursor_form = new QFormLayout(cursor);
    cursor_form->addRow(tr_id(ids::appearance_style), style_);
    cursor_form->addRow(tr_id(ids::appearance_interval), interval_);
    cursor_form->addRow(sample_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(cursor);
    auto* defaults = new QFormLayout;
    defaults->addRow(tr_id(ids::appearance_default_scheme), scheme_);
    defaults->addRow(tr_id(ids::appearance_default_console), console_);
    layout->addLayout(defaults);
    layout->addStretch();

    for (QLineEdit* edit : {margin_, max_column_, line_spacing_})
        connect(edit, &QLineEdit::textEdited, this, [this] { set_modified(true); });
    connect(indicate_size_, &QCheckBox::clicked, this, [this] { set_modified(true); });
    for (QComboBox* box : {scheme_, console_})
        connect(box, &QComboBox::activated, this, [this] { set_modified(true); });
    connect(style_, &QComboBox::activated, this, [this] {
        show_cursor();
        set_modified(true);
    });
    connect(interval_, &QLineEdit::textEdited, this, [this] {
        show_cursor();
        set_modified(true);
    });
}

void CTerminalAppearanceDlg::show_cursor() {
    sample_->set_cursor_type(style_->currentIndex());
    sample_->set_interval(interval_->text().toInt());
}

void CTerminalAppearanceDlg::read_options() {
    work_ = record_;
    margin_->setText(QString::number(work_.terminal_margin));
    max_column_->setText(QString::number(work_.max_column));
    line_spacing_->setText(QString::number(work_.line_spacing));
    indicate_size_->setChecked(work_.indicate_size);
    style_->setCurrentIndex(std::clamp(work_.cursor_type, 0, 2));
    interval_->setText(QString::number(work_.cursor_interval));
    const int console = console_->findText(QString::fromStdString(work_.default_console_type));
    console_->setCurrentIndex(std::max(console, 0));
    refresh_schemes();
    show_cursor();
}

void CTerminalAppearanceDlg::refresh_schemes() {
    const std::string chosen =
        scheme_->count() ? scheme_->currentText().toStdString() : work_.default_color_scheme;
    scheme_->clear();
    for (const color_scheme& scheme : schemes_)
        scheme_->addItem(QString::fromStdString(scheme.name));
    select_scheme(chosen);
}

// A default that names no scheme any more becomes the first scheme.
void CTerminalAppearanceDlg::select_scheme(const std::string& name) {
    const int index = scheme_->findText(QString::fromStdString(name));
    scheme_->setCurrentIndex(std::max(index, 0));
    if (index < 0 && scheme_->count() && scheme_->itemText(0).toStdString() != name) {
        work_.default_color_scheme = scheme_->itemText(0).toStdString();
        set_modified(true);
    }
}

// The numbers are kept as read, before they are checked.
bool CTerminalAppearanceDlg::validate_options() {
    struct check {
        QLineEdit* edit;
        int* field;
        bool upper;
        unsigned limit;
        int message;
    };
    const check first[] = {
        {margin_, &work_.terminal_margin, true, terminal_appearance_param::max_margin,
         ids::margin_too_large},
        {line_spacing_, &work_.line_spacing, true, terminal_appearance_param::max_line_spacing,
         ids::line_spacing_too_large},
        {max_column_, &work_.max_column, false, terminal_appearance_param::min_columns,
         ids::max_column_too_small},
    };
    auto passes = [this](const check& c) {
        const QString text = c.edit->text();
        *c.field = text.toInt();
        const auto value = static_cast<unsigned>(*c.field);
        if (!text.isEmpty() && (c.upper ? value <= c.limit : value >= c.limit)) return true;
        report_error(tr_format(c.message, c.limit));
        return false;
    };
    for (const check& c : first)
        if (!passes(c)) return false;
    work_.indicate_size = indicate_size_->isChecked();
    work_.cursor_type = style_->currentIndex();
    work_.default_color_scheme = scheme_->currentText().toStdString();
    work_.default_console_type = console_->currentText().toStdString();
    return passes({interval_, &work_.cursor_interval, false,
                   terminal_appearance_param::min_cursor_interval, ids::cursor_interval_too_small});
}

void CTerminalAppearanceDlg::write_options() {
    record_ = work_;
}
