#pragma once
// The bar above the explorer's list: the folder shown, editable, with a
// button back to the home folder and one that lists what was typed.

#include <QWidget>
#include <string>

class QComboBox;
class QToolButton;

class CPathBarEx : public QWidget {
    Q_OBJECT
  public:
    explicit CPathBarEx(QWidget* parent = nullptr);

    void set_home(const std::string& folder) { home_ = folder; }
    const std::string& home() const { return home_; }
    // Shows `path` normalised and remembers it in the drop-down.
    void show_path(const std::string& path);
    std::string path() const;

    QComboBox& box() { return *box_; }

  signals:
    // The user asked for this folder to be listed.
    void list_requested(const std::string& path);

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void retranslate();
    void enter_typed();

    QComboBox* box_;
    QToolButton* home_button_;
    QToolButton* enter_button_;
    std::string home_;
};
