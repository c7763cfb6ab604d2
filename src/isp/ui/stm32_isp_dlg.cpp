#include "stm32_isp_dlg.h"

#include "base/ui/ask.h"
#include "base/ui/string_table.h"
#include "isp/isp_worker.h"
#include "isp/parse_number.h"
#include "isp_log_box.h"
#include "isp_log_text.h"
#include "session/ui/baudrate_combo_box.h"
#include "session/ui/com_port_combo_box.h"

#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <system_error>

namespace {

QString reason_of(const QFile& file) {
    return file.error() == QFileDevice::NoError ? QString() : file.errorString();
}

} // namespace

CStm32ISPDlg::CStm32ISPDlg(QWidget* parent)
    : QDialog(parent), write_image_(new QRadioButton(tr_id(ids::isp_write_image), this)),
      read_image_(new QRadioButton(tr_id(ids::isp_read_image), this)),
      unlock_(new QCheckBox(tr_id(ids::isp_unlock), this)),
      erase_all_(new QCheckBox(tr_id(ids::isp_erase_all), this)),
      com_port_(new CComPortComboBox(this)), baudrate_(new CBaudrateComboBox(this)),
      base_(new QLineEdit(QStringLiteral("0x08000000"), this)), page_size_(new QComboBox(this)),
      offset_(new QLineEdit(QStringLiteral("0"), this)), size_(new QLineEdit(this)),
      image_(new QLineEdit(this)), start_(new QPushButton(tr_id(ids::isp_start), this)),
      log_(new CIspLogBox(this)), close_(new QPushButton(tr_id(ids::button_close), this)),
      messages_(*this, [this](unsigned msg, std::uintptr_t wparam,
                              std::intptr_t lparam) { return on_message(msg, wparam, lparam); }),
      ask_overwrite_([this] {
          return message_box(this, QMessageBox::Question, tr_id(ids::caption_confirm),
                             tr_id(ids::isp_confirm_overwrite),
                             QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
      }) {
    setWindowTitle(tr_id(ids::isp_title));
    log_->setAccessibleName(tr_id(ids::isp_log_name));
    write_image_->setChecked(true);
    page_size_->addItems({QStringLiteral("1024"), QStringLiteral("2048")});
    baudrate_->select_baudrate(115200);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(make_fields());
    layout->addWidget(start_, 0, Qt::AlignRight);
    layout->addWidget(log_, 1);
    layout->addWidget(close_, 0, Qt::AlignRight);
    resize(560, 520);

    connect(start_, &QPushButton::clicked, this, &CStm32ISPDlg::start);
    // As the window's own close: a running job goes on until the dialog is
    // gone, and the destructor stops it.
    connect(close_, &QPushButton::clicked, this, &QWidget::close);
    connect(image_, &QLineEdit::textChanged, this, &CStm32ISPDlg::follow_image);
    connect(write_image_, &QRadioButton::toggled, this, &CStm32ISPDlg::follow_image);
    log_->append_line(isp_normal, tr_id(ids::isp_ready));
}

CStm32ISPDlg::~CStm32ISPDlg() {
    // The worker may be waiting for an answer from this window: closing the
    // target ends that wait, the flag ends its waits on the line.
    messages_.close();
    running_ = false;
    if (worker_.joinable()) worker_.join();
}

QLayout* CStm32ISPDlg::make_fields() {
    auto* modes = new QHBoxLayout;
    modes->addWidget(write_image_);
    modes->addWidget(read_image_);
    modes->addStretch();
    browse_ = new QPushButton(tr_id(ids::browse_button), this);
    connect(browse_, &QPushButton::clicked, this, &CStm32ISPDlg::choose_file);
    auto* file = new QHBoxLayout;
    file->addWidget(image_, 1);
    file->addWidget(browse_);

    auto* form = new QFormLayout;
    form->addRow(modes);
    form->addRow(unlock_);
    form->addRow(erase_all_);
    form->addRow(tr_id(ids::com_port_label), com_port_);
    form->addRow(tr_id(ids::baud_rate_label), baudrate_);
    form->addRow(tr_id(ids::isp_base), base_);
    form->addRow(tr_id(ids::isp_page_size), page_size_);
    form->addRow(tr_id(ids::isp_offset), offset_);
    form->addRow(tr_id(ids::isp_size), size_);
    form->addRow(tr_id(ids::isp_image), file);
    return form;
}

// A file to store flash in is asked about once, by the job when it has
// read the flash, so the chooser does not ask as well.
void CStm32ISPDlg::choose_file() {
    const QString filter = tr_id(ids::all_files_filter);
    const QString path =
        write_image_->isChecked()
            ? QFileDialog::getOpenFileName(this, QString(), image_->text(), filter)
            : QFileDialog::getSaveFileName(this, QString(), image_->text(), filter, nullptr,
                                           QFileDialog::DontConfirmOverwrite);
    if (path.isEmpty()) return;
    image_->setText(path);
    follow_image(); // the same file chosen again may have changed
}

// An image to write gives Size its length, however its path came in: typed,
// pasted or chosen. A path that names no file leaves Size alone, so that
// Start tells about the file rather than about a size of zero. Nothing is
// taken from a file that flash is to be read into; Size is the user's.
void CStm32ISPDlg::follow_image() {
    const QFileInfo file(image_->text());
    if (write_image_->isChecked() && file.isFile()) size_->setText(QString::number(file.size()));
}

bool CStm32ISPDlg::fail(int text_id, const QString& reason) {
    log_->append_line(isp_red, with_reason(tr_id(text_id), reason));
    return false;
}

bool CStm32ISPDlg::start() {
    if (worker_.joinable()) return false;
    job_ = isp_job{};
    if (!check_fields()) return false;
    running_ = true;
    try {
        worker_ = std::thread(isp_worker, std::ref(job_), std::ref(messages_), std::cref(running_));
    } catch (const std::system_error& error) {
        return fail(ids::isp_thread_failed, QString::fromStdString(error.code().message()));
    }
    start_->setEnabled(false);
    log_->append_line(isp_normal, tr_id(ids::isp_starting));
    return true;
}

// Fills the job from the fields, in the order the user is told about them.
bool CStm32ISPDlg::check_fields() {
    job_.write_mode = write_image_->isChecked();
    job_.unlock = unlock_->isChecked();
    job_.erase_all = erase_all_->isChecked();
    job_.com_port = com_port_->port();
    job_.baudrate = baudrate_->baudrate();
    job_.image = image_->text().toStdString();
    if (job_.com_port == 0) return fail(ids::isp_no_port);
    if (job_.baudrate == 0) return fail(ids::isp_no_baudrate);
    if (job_.image.empty())
        return fail(job_.write_mode ? ids::isp_no_image_write : ids::isp_no_image_read);
    if (base_->text().isEmpty()) return fail(ids::isp_no_base);
    job_.base = parse_number(base_->text().toStdString());
    job_.page_size = parse_number(page_size_->currentText().toStdString());
    job_.offset = parse_number(offset_->text().toStdString());
    job_.size = parse_number(size_->text().toStdString());
    if (job_.size == 0) return fail(ids::isp_zero_size);
    if (!job_.write_mode) {
        job_.data.resize(job_.size);
        return true;
    }
    return load_image();
}

bool CStm32ISPDlg::load_image() {
    QFile file(image_->text());
    if (!file.open(QIODevice::ReadOnly)) return fail(ids::isp_cannot_open, reason_of(file));
    if (file.size() == 0) return fail(ids::isp_file_empty);
    if (file.size() < qint64(job_.size)) return fail(ids::isp_file_short);
    job_.data.resize(job_.size);
    if (file.read(reinterpret_cast<char*>(job_.data.data()), job_.size) != qint64(job_.size))
        return fail(ids::isp_read_failed, reason_of(file)); // none when the file just shrank
    return true;
}

bool CStm32ISPDlg::event(QEvent* event) {
    return messages_.deliver(event) || QDialog::event(event);
}

std::intptr_t CStm32ISPDlg::on_message(unsigned msg, std::uintptr_t wparam, std::intptr_t lparam) {
    switch (msg) {
    case WM_ISP_LOG:
        log_->append_line(static_cast<isp_colour>(wparam),
                          isp_log_text(*reinterpret_cast<const isp_log_line*>(lparam)));
        return 0;
    case WM_ISP_OVERWRITE: return ask_overwrite_() ? 1 : 0;
    case WM_ISP_DONE:
        // The worker posts this as its last act.
        if (worker_.joinable()) worker_.join();
        start_->setEnabled(true);
        return 0;
    default: return 0;
    }
}
