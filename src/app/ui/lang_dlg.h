#pragma once
// The question for the user-interface language, asked at the first start:
// one drop-down of the languages, each shown in its own tongue.

#include <QDialog>
#include <QLocale>

class QComboBox;
class QLabel;
class QPushButton;

class CLangDlg : public QDialog {
    Q_OBJECT
  public:
    // Preselects the language of `preferred` when the program has it,
    // else the first one.
    explicit CLangDlg(const QLocale& preferred, QWidget* parent = nullptr);

    // The language_table key of the chosen entry.
    int chosen_key() const;

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void retranslate();

    QLabel* prompt_;
    QComboBox* languages_;
    QPushButton* ok_;
};
