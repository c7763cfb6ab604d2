#pragma once
// The two small dialogs that name a new colour entry: "New Color Scheme"
// asks for a scheme name, "New Color Plan" for a plan name and the plan to
// start from. OK waits for a name that no entry has yet, since entries are
// found by name.

#include <QDialog>
#include <string>
#include <vector>

class QComboBox;
class QLineEdit;
class QPushButton;

class CNewColorSchemeNameDlg : public QDialog {
    Q_OBJECT
  public:
    CNewColorSchemeNameDlg(std::vector<std::string> taken, QWidget* parent = nullptr);

    QLineEdit& name() { return *name_; }
    bool ok_enabled() const;

  private:
    std::vector<std::string> taken_;
    QLineEdit* name_;
    QPushButton* ok_;
};

class CNewColorPlanDlg : public QDialog {
    Q_OBJECT
  public:
    // `plans` are the names of the existing plans, the first preselected.
    CNewColorPlanDlg(std::vector<std::string> plans, QWidget* parent = nullptr);

    QLineEdit& name() { return *name_; }
    QComboBox& based_on() { return *based_on_; }
    bool ok_enabled() const;

  private:
    std::vector<std::string> plans_;
    QLineEdit* name_;
    QComboBox* based_on_;
    QPushButton* ok_;
};
