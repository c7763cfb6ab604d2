#pragma once
// The program's own tabbed sheet: pages on tabs above OK, Cancel and an
// optional Apply. The About box and the Tiny Server settings are sheets.

#include <QDialog>

class QPushButton;
class QTabWidget;

// One page of a sheet. Its background is the window colour of edit
// controls, so labels and read-only boxes read as one surface.
class CMyPage : public QWidget {
    Q_OBJECT
  public:
    explicit CMyPage(int title_id, QWidget* parent = nullptr);

    QString title() const; // in the user-interface language
    bool modified() const { return modified_; }
    void set_modified(bool modified);

    // Makes the page's changes take effect. The default has nothing to do
    // but mark the page unchanged.
    virtual bool apply_page();

  signals:
    void modified_changed();

  private:
    int title_id_;
    bool modified_ = false;
};

class CMySheet : public QDialog {
    Q_OBJECT
  public:
    enum button : int { ok_button = 1, cancel_button = 2, apply_button = 4 };

    // `sheet_style` is a combination of the buttons above.
    CMySheet(int caption_id, int sheet_style, QWidget* parent = nullptr);

    // Applies every changed page in order, stopping at the first that
    // fails; true when no page is left changed.
    bool apply();
    // OK: applies, and closes only when every page took its changes.
    void accept() override;

    QTabWidget& tabs() { return *tabs_; }

  protected:
    // Adds the next page; the first one added is the one shown.
    void add_page(CMyPage* page);
    void changeEvent(QEvent* event) override;

  private:
    bool any_page_modified() const;
    void update_apply_button();
    void retranslate();

    int caption_id_;
    QTabWidget* tabs_;
    QList<CMyPage*> pages_;
    QPushButton* ok_;
    QPushButton* cancel_;
    QPushButton* apply_;
};
