#include "session_appearance_dlg.h"

#include "app/param_store.h"
#include "base/ui/string_table.h"
#include "color_name_dlgs.h"
#include "color_scheme_editor.h"
#include "color_swatch.h"
#include "cursor_sample.h"
#include "terminal/apply_scheme.h"
#include "terminal/ui/terminal_font.h"

#include <QComboBox>
#include <QFontDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

struct encoding_entry {
    int text;
    int code_page;
};

constexpr encoding_entry encodings[] = {
    {ids::encoding_utf8, 65001},
    {ids::encoding_ansi_gbk, 0},
    {ids::encoding_gb2312, 936},
    {ids::encoding_big5, 950},
};

// New schemes start from this one.
constexpr const char* template_scheme = "Monochrome";

} // namespace

CSessionTerminalAppearanceDlg::CSessionTerminalAppearanceDlg(param_store& store, host_record& host,
                                                             QWidget* parent)
    : COptDialog(ids::options_appearance, parent), store_(store), host_(host),
      scheme_(new QComboBox(this)), encoding_(new QComboBox(this)), style_(new QComboBox(this)),
      interval_(new QLineEdit(this)), sample_(new CCursorSample(this)) {
    for (const encoding_entry& entry : encodings)
        encoding_->addItem(tr_id(entry.text), entry.code_page);
    for (int id : {ids::cursor_vertical, ids::cursor_horizontal, ids::cursor_block})
        style_->addItem(tr_id(id));
    interval_->setValidator(new QIntValidator(0, 99999, interval_));
    sample_->setMinimumHeight(48);

    auto* edit = new QPushButton(tr_id(ids::button_edit), this);
    auto* add = new QPushButton(tr_id(ids::button_new), this);
    auto* font = new QPushButton(tr_id(ids::font_button), this);
    auto* scheme_row = new QHBoxLayout;
    scheme_row->addWidget(scheme_, 1);
    scheme_row->addWidget(edit);
    scheme_row->addWidget(add);
    auto* form = new QFormLayout;
    form->addRow(tr_id(ids::color_scheme_label), scheme_row);
    form->addRow(tr_id(ids::encoding_label), encoding_);
    form->addRow(tr_id(ids::appearance_style), style_);
    form->addRow(tr_id(ids::appearance_interval), interval_);
    form->addRow(font);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(sample_);
    layout->addStretch();

    connect(scheme_, &QComboBox::activated, this, &CSessionTerminalAppearanceDlg::choose_scheme);
    connect(encoding_, &QComboBox::activated, this, [this] {
        host_.terminal.code_page = encoding_->currentData().toInt();
        set_modified(true);
    });
    connect(style_, &QComboBox::activated, this, [this](int index) {
        host_.terminal.cursor_type = index;
        show_sample();
        set_modified(true);
    });
    connect(interval_, &QLineEdit::textEdited, this, [this] {
        host_.terminal.cursor_interval = std::max(interval_->text().toInt(), 100);
        show_sample();
        set_modified(true);
    });
    connect(font, &QPushButton::clicked, this, &CSessionTerminalAppearanceDlg::choose_font);
    connect(edit, &QPushButton::clicked, this, &CSessionTerminalAppearanceDlg::edit_scheme);
    connect(add, &QPushButton::clicked, this, &CSessionTerminalAppearanceDlg::new_scheme);
}

void CSessionTerminalAppearanceDlg::read_options() {
    // Catalogue records come without colours: they are never stored.
    apply_scheme(host_.terminal, store_.color_schemes(), store_.ansi_color());
    fill_schemes();
    encoding_->setCurrentIndex(std::max(encoding_->findData(host_.terminal.code_page), 0));
    style_->setCurrentIndex(std::clamp(host_.terminal.cursor_type, 0, 2));
    interval_->setText(QString::number(host_.terminal.cursor_interval));
    show_sample();
}

void CSessionTerminalAppearanceDlg::fill_schemes() {
    scheme_->clear();
    for (const color_scheme& scheme : store_.color_schemes().schemes())
        scheme_->addItem(QString::fromStdString(scheme.name));
    scheme_->setCurrentIndex(
        std::max(scheme_->findText(QString::fromStdString(host_.terminal.color_scheme)), 0));
}

void CSessionTerminalAppearanceDlg::choose_scheme(int index) {
    scheme_->setCurrentIndex(index);
    host_.terminal.color_scheme = scheme_->currentText().toStdString();
    apply_scheme(host_.terminal, store_.color_schemes(), store_.ansi_color());
    show_sample();
    set_modified(true);
}

void CSessionTerminalAppearanceDlg::show_sample() {
    const terminal_settings& terminal = host_.terminal;
    const QFont font = terminal_font(terminal.font_name, terminal.font_size);
    sample_->set_text_font(font);
    // The family the terminal paints with, which is the system's fixed-pitch
    // font when none was chosen or the chosen one is missing.
    sample_->set_text(
        tr_format(ids::font_sample, font.family().toUtf8().constData(), terminal.font_size));
    sample_->set_colors(to_qcolor(terminal.foreground), to_qcolor(terminal.background));
    sample_->set_cursor_type(terminal.cursor_type);
    sample_->set_interval(terminal.cursor_interval);
}

void CSessionTerminalAppearanceDlg::choose_font() {
    const QFont initial = terminal_font(host_.terminal.font_name, host_.terminal.font_size);
    bool chosen = false;
    const QFont font =
        QFontDialog::getFont(&chosen, initial, this, QString(), QFontDialog::MonospacedFonts);
    if (!chosen) return;
    host_.terminal.font_name = font.family().toStdString();
    host_.terminal.font_size = std::max(font.pointSize(), 1);
    show_sample();
    set_modified(true);
}

void CSessionTerminalAppearanceDlg::edit_scheme() {
    const color_scheme& stored =
        store_.color_schemes().find_scheme(scheme_->currentText().toStdString());
    CNewColorSchemeDlg editor(stored, stored, store_.ansi_color().plans(), this);
    if (editor.exec() != QDialog::Accepted) return;
    store_.color_schemes().put(editor.scheme());
    store_.schedule_save();
    choose_scheme(scheme_->currentIndex());
    emit schemes_edited();
}

void CSessionTerminalAppearanceDlg::new_scheme() {
    std::vector<std::string> taken;
    for (const color_scheme& scheme : store_.color_schemes().schemes())
        taken.push_back(scheme.name);
    CNewColorSchemeNameDlg ask_name(taken, this);
    if (ask_name.exec() != QDialog::Accepted) return;
    color_scheme scheme = store_.color_schemes().find_scheme(template_scheme);
    scheme.name = ask_name.name().text().toStdString();
    CNewColorSchemeDlg editor(scheme, std::nullopt, store_.ansi_color().plans(), this);
    if (editor.exec() != QDialog::Accepted) return;
    store_.color_schemes().put(editor.scheme());
    store_.schedule_save();
    scheme_->addItem(QString::fromStdString(editor.scheme().name));
    choose_scheme(scheme_->count() - 1);
}
