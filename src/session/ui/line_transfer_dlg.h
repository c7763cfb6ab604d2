#pragma once
// The progress window of a file transfer over a session's line: the file,
// the bytes moved, the rate, the time left and Cancel. It watches the
// engine on a timer and closes itself when the transfer ends well; a
// failure stays on screen until the user closes it.

#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;
class transfer_engine;

class CLineTransferDlg : public QDialog {
    Q_OBJECT
  public:
    CLineTransferDlg(std::shared_ptr<transfer_engine> engine, QWidget* parent);

    // Reads the engine's progress into the window now.
    void refresh();

  protected:
    void reject() override; // Cancel and Escape cancel the transfer first

  private:
    std::shared_ptr<transfer_engine> engine_;
    QLabel* file_;
    QLabel* bytes_;
    QLabel* rate_;
    QLabel* left_;
    QProgressBar* bar_;
    QPushButton* button_;
    QTimer poll_;
    QElapsedTimer clock_;
    bool ended_ = false;
};
