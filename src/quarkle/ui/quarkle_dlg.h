#pragma once
// "Quarkle Mananger": lists the attached Quarkle boards (scanned every
// second), shows one board's identity, reads its registers into the grid
// on a worker thread, writes registers and single bits, and stores the
// changed registers as the board's custom setting, directly or through an
// exported and imported file.

#include "base/ui/window_target.h"
#include "quarkle/quarkle_device_list.h"
#include "quarkle/register_map.h"

#include <QDialog>
#include <QMessageBox>
#include <array>
#include <atomic>
#include <functional>
#include <thread>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressDialog;
class QPushButton;
class QTimer;
class CRegisterGrid;

// What the dialog tells and asks the user; tests answer in the user's place.
struct quarkle_prompts {
    std::function<void(int caption_id, int text_id, QMessageBox::Icon icon)> tell;
    std::function<bool()> confirm_save;
    std::function<QString()> export_path; // empty when cancelled
    std::function<QString()> import_path;
};

class CQuarkleDlg : public QDialog {
    Q_OBJECT
  public:
    CQuarkleDlg(quarkle_bus& bus, QWidget* parent = nullptr);
    ~CQuarkleDlg() override;

    void set_prompts(quarkle_prompts prompts) { prompts_ = std::move(prompts); }

    // A scan of the bus, as the timer runs it every second.
    void scan();

    QListWidget& device_list() { return *device_list_; }
    QLineEdit& product() { return *product_; }
    QLineEdit& manufacturer() { return *manufacturer_; }
    QLineEdit& hardware() { return *hardware_; }
    QLineEdit& firmware() { return *firmware_; }
    CRegisterGrid& grid() { return *grid_; }
    QLineEdit& reg_index() { return *reg_index_; }
    QLineEdit& reg_value() { return *reg_value_; }
    QCheckBox& bit(int n) { return *bits_[std::size_t(n)]; }
    QPushButton& write_button() { return *write_; }
    QPushButton& refresh_button() { return *refresh_; }
    QPushButton& save_button() { return *save_; }
    QPushButton& import_button() { return *import_; }
    QPushButton& export_button() { return *export_; }
    // "No board found", shown while the bus has no board.
    QLabel& board_status() { return *no_board_; }

  protected:
    bool event(QEvent* event) override;

  private:
    QWidget* make_device_box();
    QWidget* make_register_box();
    QWidget* make_details_box();
    QLayout* make_buttons();
    quarkle_prompts default_prompts();

    quarkle_device* selected();
    void follow_board();
    void check_board(int result);
    void load(int row);
    void refresh();
    void show_detail(std::uint16_t value);
    void cell_clicked(int row, int column);
    void write_value();
    void write_bits();
    void write(std::uint16_t value);
    void save();
    void export_file();
    void import_file();
    changed_list grid_changes() const;
    std::intptr_t on_message(unsigned msg, std::uintptr_t wparam, std::intptr_t lparam);

    quarkle_bus& bus_;
    quarkle_device_list devices_;
    QListWidget* device_list_;
    QLineEdit* product_;
    QLineEdit* manufacturer_;
    QLineEdit* hardware_;
    QLineEdit* firmware_;
    CRegisterGrid* grid_;
    QLineEdit* reg_index_;
    QLineEdit* reg_value_;
    QPushButton* write_;
    std::array<QCheckBox*, 16> bits_{};
    QPushButton* refresh_;
    QPushButton* save_;
    QPushButton* import_;
    QPushButton* export_;
    QLabel* no_board_;
    QTimer* scan_timer_;

    QProgressDialog* progress_ = nullptr; // while a refresh runs
    register_values read_;                // the worker's while it runs
    std::atomic<bool> running_{false};
    std::thread worker_;
    window_target messages_;
    quarkle_prompts prompts_;
};

// Runs the dialog on the machine's USB buses, or on one simulated board
// when VANTREL_QUARKLE_SIM is 1; the bus lives as long as the dialog.
void run_quarkle_dlg(QWidget* parent);
