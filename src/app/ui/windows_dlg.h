#pragma once
// The "Windows..." dialog (command 131): the open session windows, to
// activate one or to close several at once.

#include <QDialog>

class QListWidget;
class QMdiArea;

class windows_dlg : public QDialog {
    Q_OBJECT
  public:
    explicit windows_dlg(QMdiArea& area, QWidget* parent = nullptr);

  private:
    void fill();
    void activate_selected();
    void close_selected();

    QMdiArea& area_;
    QListWidget* windows_;
};
