#include "my_sheet.h"

#include "string_table.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

CMyPage::CMyPage(int title_id, QWidget* parent) : QWidget(parent), title_id_(title_id) {
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

QString CMyPage::title() const {
    return tr_id(title_id_);
}

void CMyPage::set_modified(bool modified) {
    if (modified_ == modified) return;
    modified_ = modified;
    emit modified_changed();
}

bool CMyPage::apply_page() {
    set_modified(false);
    return true;
}

CMySheet::CMySheet(int caption_id, int sheet_style, QWidget* parent)
    : QDialog(parent), caption_id_(caption_id), tabs_(new QTabWidget(this)),
      ok_(new QPushButton(this)), cancel_(new QPushButton(this)), apply_(new QPushButton(this)) {
    ok_->setVisible(sheet_style & ok_button);
    cancel_->setVisible(sheet_style & cancel_button);
    apply_->setVisible(sheet_style & apply_button);
    apply_->setEnabled(false);
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &CMySheet::accept);
    connect(cancel_, &QPushButton::clicked, this, &CMySheet::reject);
    connect(apply_, &QPushButton::clicked, this, &CMySheet::apply);

    // Right-aligned in the order OK, Cancel, Apply: whichever buttons are
    // present, the last of them sits in the corner, where Apply would be.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    buttons->addWidget(apply_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addLayout(buttons);
    retranslate();
}

void CMySheet::add_page(CMyPage* page) {
    pages_.append(page);
    tabs_->addTab(page, page->title());
    connect(page, &CMyPage::modified_changed, this, &CMySheet::update_apply_button);
}

bool CMySheet::apply() {
    for (CMyPage* page : pages_)
        if (page->modified() && !page->apply_page()) break;
    update_apply_button();
    return !any_page_modified();
}

void CMySheet::accept() {
    if (apply()) QDialog::accept();
}

bool CMySheet::any_page_modified() const {
    return std::ranges::any_of(pages_, &CMyPage::modified);
}

void CMySheet::update_apply_button() {
    apply_->setEnabled(any_page_modified());
}

void CMySheet::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    QDialog::changeEvent(event);
}

void CMySheet::retranslate() {
    setWindowTitle(tr_id(caption_id_));
    for (int i = 0; i < pages_.size(); ++i)
        tabs_->setTabText(i, pages_[i]->title());
    ok_->setText(tr_id(ids::button_ok));
    cancel_->setText(tr_id(ids::button_cancel));
    apply_->setText(tr_id(ids::button_apply));
}
