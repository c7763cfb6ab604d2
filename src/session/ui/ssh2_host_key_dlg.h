#pragma once
// The question about a server's host key. An unknown key may be accepted
// once or remembered; a changed key only gets a warning, because the
// connection is refused either way.

#include "session/ssh2_host_key.h"

#include <QDialog>

class CSsh2HostKeyDlg : public QDialog {
    Q_OBJECT
  public:
    explicit CSsh2HostKeyDlg(const ssh2_host_key_prompt& prompt, QWidget* parent = nullptr);

    // One of ssh2_host_key_answer once the dialog has ended.
    int answer() const { return answer_; }

  private:
    int answer_ = host_key_refuse;
};
