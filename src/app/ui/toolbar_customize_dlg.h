#pragma once
// The toolbar's Customize dialog (command 126): one check box per toolbar
// button, unchecked buttons are left off the bar.

#include <QDialog>

class QListWidget;
class frame_commands;
class frame_toolbar;

class toolbar_customize_dlg : public QDialog {
    Q_OBJECT
  public:
    toolbar_customize_dlg(frame_toolbar& toolbar, const frame_commands& commands,
                          QWidget* parent = nullptr);

    void accept() override;

  private:
    frame_toolbar& toolbar_;
    QListWidget* buttons_;
};
