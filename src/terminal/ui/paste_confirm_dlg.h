#pragma once
// Asks before a paste of several lines goes to the host, showing what would be sent.

#include <QDialog>

class CPasteConfirmDlg : public QDialog {
    Q_OBJECT
  public:
    // `text` has "\n" line ends; the dialog shows it as the clipboard had it.
    explicit CPasteConfirmDlg(const QString& text, QWidget* parent = nullptr);
};
