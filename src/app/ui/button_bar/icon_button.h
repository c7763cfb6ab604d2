#pragma once
// A flat button of the button bar: an icon and a label on a face that lights
// up while the pointer is over it, in the colours of the application's
// palette; a click is reported when the left button is released over the
// face, or when Space or Enter is pressed while it has the focus.

#include <QIcon>
#include <QWidget>

// The icon of a button's icon index; the null icon for an index outside 0 to 3.
QIcon button_icon(int icon_index);
inline constexpr int button_icon_count = 4;

class CIconButton : public QWidget {
    Q_OBJECT
  public:
    // The icon is shown at `icon_size` pixels; a null icon or size 0 shows none.
    CIconButton(const QIcon& icon, int icon_size, const QString& label, QWidget* parent = nullptr);

    const QString& label() const { return label_; }
    void set_label(const QString& label);
    void set_icon(const QIcon& icon);

    QSize sizeHint() const override;

  signals:
    void clicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    int shown_icon_size() const;
    int margin() const;

    QIcon icon_;
    int icon_size_;
    QString label_;
    bool hover_ = false;
};
