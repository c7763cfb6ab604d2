#pragma once
// "Save Log to...": where a session log goes and how its lines are time
// stamped. The stamp choice and the custom format are kept for the rest of
// the program run.

#include <QDialog>
#include <string>

class QButtonGroup;
class QLineEdit;

class CLogDlg : public QDialog {
    Q_OBJECT
  public:
    // `file_name` is the suggested name, in the user's home folder.
    explicit CLogDlg(const QString& file_name, QWidget* parent = nullptr);

    QString path() const;
    // The strftime format of the chosen stamp; empty for none.
    std::string time_format() const;

    QLineEdit& path_edit() { return *path_; }
    QLineEdit& custom_edit() { return *custom_; }
    void choose(int stamp);

    void accept() override;

  private:
    QLineEdit* path_;
    QButtonGroup* stamps_;
    QLineEdit* custom_;
};

// The default name of a log: the host's name, "_" and the local date and time
// as yyyymmdd_hhmmss, with ".log".
QString default_log_name(const std::string& host_name);
