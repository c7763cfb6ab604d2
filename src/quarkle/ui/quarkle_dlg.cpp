#include "quarkle_dlg.h"

#include "base/ui/ask.h"
#include "base/ui/standard_buttons.h"
#include "base/ui/string_table.h"
#include "quarkle/quarkle_refresh.h"
#include "quarkle/quarkle_requests.h"
#include "quarkle/quarkle_xml.h"
#include "register_grid.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <system_error>

namespace {

constexpr int scan_ms = 1000;

QLineEdit* make_field(QWidget* parent) {
    auto* field = new QLineEdit(parent);
    field->setReadOnly(true);
    return field;
}

} // namespace

CQuarkleDlg::CQuarkleDlg(quarkle_bus& bus, QWidget* parent)
    : QDialog(parent), bus_(bus), device_list_(new QListWidget(this)), product_(make_field(this)),
      manufacturer_(make_field(this)), hardware_(make_field(this)), firmware_(make_field(this)),
      grid_(new CRegisterGrid(this)), reg_index_(new QLineEdit(this)),
      reg_value_(new QLineEdit(this)), write_(new QPushButton(tr_id(ids::quarkle_write), this)),
      refresh_(new QPushButton(tr_id(ids::quarkle_refresh), this)),
      save_(new QPushButton(tr_id(ids::quarkle_save), this)),
      import_(new QPushButton(tr_id(ids::quarkle_import), this)),
      export_(new QPushButton(tr_id(ids::quarkle_export), this)),
      no_board_(new QLabel(tr_id(ids::quarkle_no_board), this)), scan_timer_(new QTimer(this)),
      messages_(*this, [this](unsigned msg, std::uintptr_t wparam,
                              std::intptr_t lparam) { return on_message(msg, wparam, lparam); }),
      prompts_(default_prompts()) {
    setWindowTitle(tr_id(ids::quarkle_title));
    auto* top = new QHBoxLayout;
    top->addWidget(make_device_box());
    top->addWidget(make_details_box());
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(make_register_box(), 1);
    layout->addLayout(make_buttons());
    resize(900, 640); // within a 1366x768 screen, with room for a panel and a title bar
    follow_board();

    // The controls follow the selection before a board's loading starts.
    connect(device_list_, &QListWidget::currentRowChanged, this, &CQuarkleDlg::follow_board);
    connect(device_list_, &QListWidget::currentRowChanged, this, &CQuarkleDlg::load);
    connect(grid_, &QTableWidget::cellClicked, this, &CQuarkleDlg::cell_clicked);
    connect(write_, &QPushButton::clicked, this, &CQuarkleDlg::write_value);
    for (QCheckBox* box : bits_)
        connect(box, &QCheckBox::clicked, this, &CQuarkleDlg::write_bits);
    connect(refresh_, &QPushButton::clicked, this, [this] { load(device_list_->currentRow()); });
    connect(save_, &QPushButton::clicked, this, &CQuarkleDlg::save);
    connect(export_, &QPushButton::clicked, this, &CQuarkleDlg::export_file);
    connect(import_, &QPushButton::clicked, this, &CQuarkleDlg::import_file);
    connect(scan_timer_, &QTimer::timeout, this, &CQuarkleDlg::scan);
    scan_timer_->start(scan_ms);
    QTimer::singleShot(0, this, &CQuarkleDlg::scan);
}

CQuarkleDlg::~CQuarkleDlg() {
    messages_.close();
    running_ = false;
    if (worker_.joinable()) worker_.join();
}

QWidget* CQuarkleDlg::make_device_box() {
    auto* box = new QGroupBox(tr_id(ids::quarkle_device), this);
    auto* fields = new QFormLayout;
    fields->addRow(tr_id(ids::quarkle_product), product_);
    fields->addRow(tr_id(ids::quarkle_manufacturer), manufacturer_);
    fields->addRow(tr_id(ids::quarkle_hardware), hardware_);
    fields->addRow(tr_id(ids::quarkle_firmware), firmware_);
    auto* layout = new QHBoxLayout(box);
    layout->addWidget(device_list_);
    layout->addLayout(fields);
    device_list_->setMaximumHeight(120);
    return box;
}

QWidget* CQuarkleDlg::make_register_box() {
    auto* box = new QGroupBox(tr_id(ids::quarkle_register), this);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(10, 20, 10, 20);
    layout->addWidget(grid_);
    return box;
}

// Bits 15 to 8 under "High", 7 to 0 under "Low", the highest on the left.
QWidget* CQuarkleDlg::make_details_box() {
    auto* box = new QGroupBox(tr_id(ids::quarkle_details), this);
    auto* fields = new QFormLayout;
    fields->addRow(tr_id(ids::quarkle_reg_index), reg_index_);
    auto* value = new QHBoxLayout;
    value->addWidget(reg_value_);
    value->addWidget(write_);
    fields->addRow(tr_id(ids::quarkle_reg_value), value);
    auto* bits = new QGridLayout;
    bits->addWidget(new QLabel(tr_id(ids::quarkle_high), box), 0, 0);
    bits->addWidget(new QLabel(tr_id(ids::quarkle_low), box), 1, 0);
    for (int n = 15; n >= 0; --n) {
        bits_[std::size_t(n)] = new QCheckBox(QString::number(n), box);
        bits->addWidget(bits_[std::size_t(n)], n < 8 ? 1 : 0, 1 + (7 - n % 8));
    }
    auto* layout = new QVBoxLayout(box);
    layout->addLayout(fields);
    layout->addLayout(bits);
    return box;
}

QLayout* CQuarkleDlg::make_buttons() {
    auto* ok = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    name_standard_buttons(*ok);
    connect(ok, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QHBoxLayout;
    for (QPushButton* button : {refresh_, save_, import_, export_})
        layout->addWidget(button);
    layout->addWidget(no_board_);
    layout->addStretch();
    layout->addWidget(ok);
    return layout;
}

quarkle_prompts CQuarkleDlg::default_prompts() {
    return {
        [this](int caption_id, int text_id, QMessageBox::Icon icon) {
            message_box(this, icon, tr_id(caption_id), tr_id(text_id));
        },
        [this] {
            return message_box(this, QMessageBox::Question, tr_id(ids::caption_confirm),
                               tr_id(ids::confirm_save_custom),
                               QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
        },
        [this] {
            QFileDialog chooser(this, QString(), QString(), tr_id(ids::quarkle_filter));
            chooser.setAcceptMode(QFileDialog::AcceptSave);
            chooser.setDefaultSuffix(QStringLiteral("xml"));
            return chooser.exec() == QDialog::Accepted ? chooser.selectedFiles().value(0)
                                                       : QString();
        },
        [this] {
            return QFileDialog::getOpenFileName(this, QString(), QString(),
                                                tr_id(ids::quarkle_filter));
        },
    };
}

// Boards that left are dropped first (last first), then new ones are
// appended; the first board of an empty list is selected and loaded. The
// board a refresh reads stays untouched until the refresh has ended.
void CQuarkleDlg::scan() {
    if (worker_.joinable()) return;
    const int current = device_list_->currentRow();
    const quarkle_device_list::scan_result result = devices_.scan(bus_);
    {
        const QSignalBlocker quiet(device_list_);
        for (const std::size_t row : result.removed)
            delete device_list_->takeItem(int(row));
        if (std::find(result.removed.begin(), result.removed.end(), std::size_t(current)) !=
            result.removed.end())
            device_list_->setCurrentRow(-1);
    }
    for (std::size_t i = devices_.size() - result.added; i < devices_.size(); ++i) {
        device_list_->addItem(QString::fromStdString(devices_[i].serial_text));
        if (device_list_->count() == 1) device_list_->setCurrentRow(0);
    }
    follow_board();
}

// Without a selected board the controls that talk to one are disabled, and
// an empty bus is said so next to the buttons the user tried.
void CQuarkleDlg::follow_board() {
    const bool board = selected() != nullptr;
    const std::initializer_list<QWidget*> controls{reg_index_, reg_value_, write_, refresh_,
                                                   save_,      import_,    export_};
    for (QWidget* control : controls)
        control->setEnabled(board);
    for (QCheckBox* box : bits_)
        box->setEnabled(board);
    no_board_->setVisible(devices_.size() == 0);
}

// A request that failed on the wire may mean the board has gone: a scan
// tells the user now rather than at the next tick. It is queued, as a scan
// may load a board and no refresh may start inside another.
void CQuarkleDlg::check_board(int result) {
    if (result == quarkle_usb_error) QTimer::singleShot(0, this, &CQuarkleDlg::scan);
}

quarkle_device* CQuarkleDlg::selected() {
    const int row = device_list_->currentRow();
    return row >= 0 && std::size_t(row) < devices_.size() ? &devices_[std::size_t(row)] : nullptr;
}

void CQuarkleDlg::load(int row) {
    if (row < 0 || std::size_t(row) >= devices_.size()) return;
    const quarkle_device& device = devices_[std::size_t(row)];
    product_->setText(QString::fromStdString(device.product));
    manufacturer_->setText(QString::fromStdString(device.manufacturer));
    hardware_->setText(QString::fromStdString(device.hardware_version));
    firmware_->setText(QString::fromStdString(device.firmware_version));
    refresh();
}

// The worker has the selected board to itself while the progress dialog
// runs: the scan pauses, so no board is closed under it.
void CQuarkleDlg::refresh() {
    quarkle_device* device = selected();
    if (!device || worker_.joinable()) return;
    QProgressDialog progress(tr_id(ids::quarkle_loading), QString(), 0, int(register_map().size()),
                             this);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    progress.setWindowTitle(tr_id(ids::quarkle_loading));
    progress.setWindowModality(Qt::WindowModal);
    // Escape ends the refresh after the register being read.
    connect(&progress, &QProgressDialog::canceled, this, [this] { running_ = false; });
    read_.clear();
    running_ = true;
    try {
        worker_ = std::thread(refresh_registers, std::ref(*device), std::ref(read_),
                              std::ref(messages_), std::cref(running_));
    } catch (const std::system_error&) {
        return;
    }
    scan_timer_->stop();
    progress_ = &progress;
    progress.exec();
    progress_ = nullptr;
    worker_.join();
    scan_timer_->start(scan_ms);

    if (read_.empty()) check_board(quarkle_usb_error); // not one register answered
    for (const auto& [id, value] : read_)
        grid_->show_value(id, value);
    if (const auto id = parse_register_text(reg_index_->text().toStdString()))
        if (const QTableWidgetItem* cell = grid_->cell(*id)) {
            reg_value_->setText(cell->text());
            show_detail(std::uint16_t(cell->text().toUInt(nullptr, 16)));
        }
}

std::intptr_t CQuarkleDlg::on_message(unsigned msg, std::uintptr_t wparam, std::intptr_t) {
    if (!progress_) return 0;
    if (msg == WM_QUARKLE_PROGRESS) progress_->setValue(int(wparam));
    if (msg == WM_QUARKLE_LOADED) progress_->accept();
    return 0;
}

bool CQuarkleDlg::event(QEvent* event) {
    return messages_.deliver(event) || QDialog::event(event);
}

void CQuarkleDlg::show_detail(std::uint16_t value) {
    for (std::size_t n = 0; n < bits_.size(); ++n)
        bits_[n]->setChecked(value >> n & 1);
}

void CQuarkleDlg::cell_clicked(int row, int column) {
    const QTableWidgetItem* cell = grid_->item(row, column);
    const QString text = cell ? cell->text() : QString();
    reg_value_->setText(text);
    show_detail(std::uint16_t(text.toUInt(nullptr, 16)));
    reg_index_->setText(QString::fromStdString(register_text(grid_->register_at(row, column))));
}

// A value that is no hexadecimal 16-bit number is not written: a typing
// slip must not reach a PHY register as 0.
void CQuarkleDlg::write_value() {
    bool ok = false;
    const unsigned value = reg_value_->text().toUInt(&ok, 16);
    if (ok && value <= 0xFFFF) write(std::uint16_t(value));
}

void CQuarkleDlg::write_bits() {
    std::uint16_t value = 0;
    for (std::size_t n = 0; n < bits_.size(); ++n)
        if (bits_[n]->isChecked()) value |= std::uint16_t(1u << n);
    write(value);
}

void CQuarkleDlg::write(std::uint16_t value) {
    quarkle_device* device = selected();
    const auto id = parse_register_text(reg_index_->text().toStdString());
    if (!device || !id) return;
    if (const int written = write_register(*device, *id, value); written != quarkle_ok) {
        check_board(written);
        prompts_.tell(ids::caption_error, ids::write_reg_failed, QMessageBox::Critical);
        return;
    }
    std::uint16_t read_back = 0;
    if (const int read = read_register(*device, *id, read_back); read != quarkle_ok) {
        check_board(read);
        return;
    }
    grid_->show_value(*id, read_back);
    reg_value_->setText(register_value_text(read_back));
    show_detail(read_back);
}

changed_list CQuarkleDlg::grid_changes() const {
    return build_changed_list([this](const register_id& id) { return grid_->value_of(id); });
}

void CQuarkleDlg::save() {
    quarkle_device* device = selected();
    if (!device) return;
    const changed_list changes = grid_changes();
    if (changes.empty()) {
        prompts_.tell(ids::caption_information, ids::no_changes_found, QMessageBox::Information);
        return;
    }
    if (!prompts_.confirm_save()) return;
    const int stored = store_custom(*device, changes);
    check_board(stored);
    if (stored != quarkle_ok)
        prompts_.tell(ids::caption_error, ids::save_custom_failed, QMessageBox::Critical);
    else
        prompts_.tell(ids::caption_ok, ids::save_custom_done, QMessageBox::NoIcon);
}

void CQuarkleDlg::export_file() {
    if (!selected()) return;
    const changed_list changes = grid_changes();
    if (changes.empty()) {
        prompts_.tell(ids::caption_information, ids::no_changes_found, QMessageBox::Information);
        return;
    }
    const QString path = prompts_.export_path();
    if (!path.isEmpty() && save_changed_list(path.toStdString(), changes))
        prompts_.tell(ids::caption_information, ids::export_done, QMessageBox::Information);
}

void CQuarkleDlg::import_file() {
    quarkle_device* device = selected();
    if (!device) return;
    const QString path = prompts_.import_path();
    if (path.isEmpty()) return;
    const std::optional<changed_list> changes = load_changed_list(path.toStdString());
    if (!changes) {
        prompts_.tell(ids::caption_error, ids::unknown_file_format, QMessageBox::Critical);
    } else if (changes->empty()) {
        prompts_.tell(ids::caption_error, ids::empty_config_file, QMessageBox::Critical);
    } else if (const int stored = store_custom(*device, *changes); stored != quarkle_ok) {
        check_board(stored);
        prompts_.tell(ids::caption_error, ids::import_failed, QMessageBox::Critical);
    } else {
        prompts_.tell(ids::caption_ok, ids::import_done, QMessageBox::Information);
    }
}
