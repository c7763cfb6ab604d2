#include "line_transfer_dlg.h"

#include "base/ui/string_table.h"
#include "transfer/transfer_engine.h"

#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

CLineTransferDlg::CLineTransferDlg(std::shared_ptr<transfer_engine> engine, QWidget* parent)
    : QDialog(parent), engine_(std::move(engine)), file_(new QLabel(this)),
      bytes_(new QLabel(this)), rate_(new QLabel(this)), left_(new QLabel(this)),
      bar_(new QProgressBar(this)), button_(new QPushButton(tr_id(ids::button_cancel), this)) {
    setWindowTitle(tr_id(ids::transfer_title));
    setAttribute(Qt::WA_DeleteOnClose);
    file_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    bar_->setRange(0, 1000);
    auto* layout = new QVBoxLayout(this);
    for (QWidget* row : std::initializer_list<QWidget*>{file_, bytes_, rate_, left_, bar_})
        layout->addWidget(row);
    layout->addWidget(button_, 0, Qt::AlignRight);
    connect(button_, &QPushButton::clicked, this, &CLineTransferDlg::reject);
    connect(&poll_, &QTimer::timeout, this, &CLineTransferDlg::refresh);
    setMinimumWidth(420);
    clock_.start();
    poll_.start(250);
    refresh();
}

void CLineTransferDlg::refresh() {
    const transfer_report now = engine_->progress();
    const QLocale locale;
    file_->setText(tr_id(ids::transfer_file) + ' ' + QString::fromStdString(now.file));
    const QByteArray done = locale.formattedDataSize(static_cast<qint64>(now.bytes)).toUtf8();
    if (now.size > 0) {
        const QByteArray size = locale.formattedDataSize(static_cast<qint64>(now.size)).toUtf8();
        bytes_->setText(tr_format(ids::transfer_bytes_of, done.constData(), size.constData()));
        bar_->setValue(
            static_cast<int>(std::min<std::uint64_t>(1000, now.bytes * 1000 / now.size)));
    } else {
        bytes_->setText(tr_format(ids::transfer_bytes, done.constData()));
        bar_->setRange(0, 0); // no size told: busy
    }
    const double seconds = std::max(0.001, clock_.elapsed() / 1000.0);
    const double rate = static_cast<double>(now.total_bytes) / seconds;
    rate_->setText(
        tr_format(ids::transfer_rate,
                  locale.formattedDataSize(static_cast<qint64>(rate)).toUtf8().constData()));
    QString left = QStringLiteral("--");
    if (now.size > now.bytes && rate > 1)
        left = QString::number(static_cast<long long>((now.size - now.bytes) / rate) + 1) + " s";
    left_->setText(tr_format(ids::transfer_time_left, left.toUtf8().constData()));

    if (now.state == transfer_state::running || ended_) return;
    ended_ = true;
    poll_.stop();
    switch (now.state) {
    case transfer_state::done: accept(); return;
    case transfer_state::cancelled: left_->setText(tr_id(ids::transfer_cancelled)); break;
    default: left_->setText(tr_format(ids::transfer_failed, now.error.c_str())); break;
    }
    button_->setText(tr_id(ids::button_close));
}

void CLineTransferDlg::reject() {
    if (!ended_ && engine_->state() == transfer_state::running) {
        engine_->request_cancel(); // the window closes when the engine has stopped
        button_->setEnabled(false);
        return;
    }
    QDialog::reject();
}
