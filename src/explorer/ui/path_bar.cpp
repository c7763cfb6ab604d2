#include "path_bar.h"

#include "base/ui/ask.h"
#include "base/ui/string_table.h"
#include "remote_path.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

namespace {

QToolButton* icon_button(QWidget* parent, const char* theme, QStyle::StandardPixmap fallback) {
    auto* button = new QToolButton(parent);
    button->setIcon(
        QIcon::fromTheme(QString::fromLatin1(theme), parent->style()->standardIcon(fallback)));
    button->setAutoRaise(true);
    return button;
}

} // namespace

CPathBarEx::CPathBarEx(QWidget* parent)
    : QWidget(parent), box_(new QComboBox(this)),
      home_button_(icon_button(this, "go-home", QStyle::SP_DirHomeIcon)),
      enter_button_(icon_button(this, "go-jump", QStyle::SP_ArrowRight)) {
    box_->setEditable(true);
    box_->setInsertPolicy(QComboBox::NoInsert);
    box_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    retranslate();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(box_);
    layout->addWidget(home_button_);
    layout->addWidget(enter_button_);
    connect(home_button_, &QToolButton::clicked, this, [this] { emit list_requested(home_); });
    connect(enter_button_, &QToolButton::clicked, this,
            [this] { emit list_requested(box_->currentText().toStdString()); });
    connect(box_->lineEdit(), &QLineEdit::returnPressed, this, &CPathBarEx::enter_typed);
    connect(box_, &QComboBox::activated, this,
            [this](int index) { emit list_requested(box_->itemText(index).toStdString()); });
}

void CPathBarEx::retranslate() {
    home_button_->setToolTip(tr_id(ids::path_home));
    enter_button_->setToolTip(tr_id(ids::path_enter_tooltip));
}

void CPathBarEx::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    QWidget::changeEvent(event);
}

void CPathBarEx::show_path(const std::string& path) {
    const QString shown = QString::fromStdString(normalize_remote_path(path));
    if (box_->findText(shown) < 0) box_->addItem(shown);
    box_->setCurrentText(shown);
}

std::string CPathBarEx::path() const {
    return box_->currentText().toStdString();
}

void CPathBarEx::enter_typed() {
    const std::string typed = normalize_remote_path(box_->currentText().trimmed().toStdString());
    if (typed.empty()) {
        message_box(this, QMessageBox::Critical, tr_id(ids::caption_error),
                    tr_id(ids::path_invalid));
        return;
    }
    emit list_requested(typed);
}
