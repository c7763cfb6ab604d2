#pragma once
// "STM32 ISP Programmer (Beta)": writes an image file into an STM32's flash
// through the chip's system-memory bootloader on a COM port, or reads flash
// into a file. One job at a time runs on a worker thread and reports into
// the coloured, time-stamped log box; Start waits until it has ended. Close
// closes the window as its title bar does; a running job ends with the
// dialog.

#include "base/ui/window_target.h"
#include "isp/isp_job.h"

#include <QDialog>
#include <atomic>
#include <functional>
#include <thread>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class CBaudrateComboBox;
class CComPortComboBox;
class CIspLogBox;

class CStm32ISPDlg : public QDialog {
    Q_OBJECT
  public:
    explicit CStm32ISPDlg(QWidget* parent = nullptr);
    ~CStm32ISPDlg() override; // ends a running job

    // Start: checks the fields in order and logs the first that fails in
    // red; otherwise launches the job. False when nothing was launched.
    bool start();
    // Asks before a read overwrites an existing file; true overwrites.
    void set_overwrite_question(std::function<bool()> ask) { ask_overwrite_ = std::move(ask); }

    QRadioButton& write_image() { return *write_image_; }
    QRadioButton& read_image() { return *read_image_; }
    QCheckBox& unlock() { return *unlock_; }
    QCheckBox& erase_all() { return *erase_all_; }
    CComPortComboBox& com_port() { return *com_port_; }
    CBaudrateComboBox& baudrate() { return *baudrate_; }
    QLineEdit& base() { return *base_; }
    QComboBox& page_size() { return *page_size_; }
    QLineEdit& offset() { return *offset_; }
    QLineEdit& size() { return *size_; }
    QLineEdit& image() { return *image_; }
    QPushButton& browse_button() { return *browse_; }
    QPushButton& start_button() { return *start_; }
    QPushButton& close_button() { return *close_; }
    CIspLogBox& log() { return *log_; }

  protected:
    bool event(QEvent* event) override;

  private:
    QLayout* make_fields();
    void choose_file();
    void follow_image();
    bool check_fields();
    bool load_image();
    // Logs the text in red, with the system's reason when it gave one.
    bool fail(int text_id, const QString& reason = {});
    std::intptr_t on_message(unsigned msg, std::uintptr_t wparam, std::intptr_t lparam);

    QRadioButton* write_image_;
    QRadioButton* read_image_;
    QCheckBox* unlock_;
    QCheckBox* erase_all_;
    CComPortComboBox* com_port_;
    CBaudrateComboBox* baudrate_;
    QLineEdit* base_;
    QComboBox* page_size_;
    QLineEdit* offset_;
    QLineEdit* size_;
    QLineEdit* image_;
    QPushButton* start_;
    CIspLogBox* log_;
    // Both made after Start, which so stays the button that Enter presses.
    QPushButton* close_;
    QPushButton* browse_ = nullptr; // by make_fields

    isp_job job_; // the worker's while it runs
    std::atomic<bool> running_{false};
    std::thread worker_;
    window_target messages_;
    std::function<bool()> ask_overwrite_;
};
