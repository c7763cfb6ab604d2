#include "progress_dlg.h"

#include "base/ui/string_table.h"
#include "platform/messages.h"
#include "session/transfer_progress.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString action_text_of(transfer_action action) {
    switch (action) {
    case transfer_action::downloading: return tr_id(ids::transfer_downloading);
    case transfer_action::uploading: return tr_id(ids::transfer_uploading);
    case transfer_action::file_failed: return tr_id(ids::transfer_file_failed);
    }
    return {};
}

} // namespace

CProgressDlg::CProgressDlg(QWidget* parent)
    : QDialog(parent), action_(new QLabel(this)), size_(new QLabel(this)), file_(new QLabel(this)),
      bar_(new QProgressBar(this)), pause_(new QPushButton(this)), cancel_(new QPushButton(this)) {
    setModal(true);
    file_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    file_->setMinimumWidth(360);
    bar_->setRange(0, 100);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(pause_, QDialogButtonBox::ActionRole);
    buttons->addButton(cancel_, QDialogButtonBox::RejectRole);
    auto* layout = new QVBoxLayout(this);
    for (QWidget* part : std::initializer_list<QWidget*>{action_, size_, file_, bar_, buttons})
        layout->addWidget(part);
    connect(pause_, &QPushButton::clicked, this, &CProgressDlg::toggle_pause);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    // However the dialog goes, the transfer learns it at its next query.
    connect(this, &QDialog::finished, this, [this] { alive_ = false; });
    begin(1); // the texts of an idle dialog; no transfer runs until one begins
    alive_ = false;
}

void CProgressDlg::begin(int kind) {
    alive_ = true;
    paused_ = false;
    setWindowTitle(tr_id(kind == 1 ? ids::transfer_download : ids::transfer_upload));
    action_->setText(tr_id(ids::transfer_calculating));
    size_->clear();
    file_->setText(QStringLiteral("--"));
    bar_->setValue(0);
    pause_->setText(tr_id(ids::transfer_pause));
    cancel_->setText(tr_id(ids::button_cancel));
}

void CProgressDlg::apply(const progress_report& report) {
    if (report.action) action_->setText(action_text_of(*report.action));
    if (report.total_size)
        size_->setText(tr_format(ids::transfer_total_size,
                                 static_cast<unsigned long long>(*report.total_size)));
    if (report.file) file_->setText(QString::fromStdString(*report.file));
    if (report.position > 0) bar_->setValue(report.position);
}

// A second transfer that begins while the dialog is open shares it.
std::optional<std::intptr_t> CProgressDlg::relay(unsigned msg, std::uintptr_t wparam) {
    switch (msg) {
    case WM_TRANSFER_QUERY:
        *reinterpret_cast<transfer_paused_flag*>(wparam) = paused_ ? 1 : 0;
        return alive_ ? 1 : 0;
    case WM_TRANSFER_BEGIN:
        if (!isVisible()) {
            begin(static_cast<int>(wparam));
            exec();
        }
        return 0;
    case WM_TRANSFER_PROGRESS: apply(*reinterpret_cast<const progress_report*>(wparam)); return 0;
    case WM_TRANSFER_END:
        if (isVisible()) done(1);
        return 0;
    default: return std::nullopt;
    }
}

void CProgressDlg::toggle_pause() {
    paused_ = !paused_;
    pause_->setText(tr_id(paused_ ? ids::transfer_resume : ids::transfer_pause));
}

QString CProgressDlg::action_text() const {
    return action_->text();
}

QString CProgressDlg::size_text() const {
    return size_->text();
}

QString CProgressDlg::file_text() const {
    return file_->text();
}

int CProgressDlg::position() const {
    return bar_->value();
}
