#pragma once
// "Category": the name of a new category, or the new name of one.

#include <QDialog>

class QLineEdit;

class CNewCategoryDlg : public QDialog {
    Q_OBJECT
  public:
    explicit CNewCategoryDlg(const QString& name = {}, QWidget* parent = nullptr);

    QLineEdit& name_edit() { return *name_; }
    QString name() const;

  private:
    QLineEdit* name_;
};
