#pragma once
// One round of a keyboard-interactive login: the server's title for it,
// its instruction and one field per question, hidden unless the server
// lets the answer show (one-time codes, PAM prompts).

#include <QDialog>
#include <vector>

class QLineEdit;
struct ssh2_keyboard_prompt;

class CSsh2KeyboardDlg : public QDialog {
    Q_OBJECT
  public:
    explicit CSsh2KeyboardDlg(const ssh2_keyboard_prompt& prompt, QWidget* parent = nullptr);

    // One per question, in order.
    std::vector<QString> answers() const;

  private:
    std::vector<QLineEdit*> fields_;
};
