#include "private_key_field.h"

#include "base/ui/string_table.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

CPrivateKeyField::CPrivateKeyField(QWidget* parent) : QWidget(parent), edit_(new QLineEdit(this)) {
    auto* browse = new QToolButton(this);
    browse->setText(QStringLiteral("..."));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(edit_);
    row->addWidget(browse);
    setFocusProxy(edit_);
    connect(browse, &QToolButton::clicked, this, &CPrivateKeyField::choose);
}

QString CPrivateKeyField::path() const {
    return edit_->text().trimmed();
}

void CPrivateKeyField::set_path(const QString& path) {
    edit_->setText(path);
}

void CPrivateKeyField::choose() {
    const QString start = path().isEmpty() ? QDir::homePath() + QStringLiteral("/.ssh") : path();
    const QString chosen =
        QFileDialog::getOpenFileName(this, tr_id(ids::private_key_choose), start);
    if (!chosen.isEmpty()) edit_->setText(chosen);
}
