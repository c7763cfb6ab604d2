#pragma once
// A line of sample text, centred, with a blinking cursor drawn over one of
// its characters in the chosen style: a vertical bar at the character's
// left, an underline, or a filled block.

#include <QColor>
#include <QTimer>
#include <QWidget>

class CCursorSample : public QWidget {
    Q_OBJECT
  public:
    explicit CCursorSample(QWidget* parent = nullptr);

    void set_text(const QString& text);
    void set_text_font(const QFont& font);
    void set_colors(const QColor& foreground, const QColor& background);
    // 0 vertical bar, 1 horizontal bar, 2 block.
    void set_cursor_type(int type);
    // A blink interval below 100 ms is taken as 100 ms.
    void set_interval(int ms);
    void set_cursor_position(int column);

    int cursor_type() const { return type_; }
    int interval() const { return blink_.interval(); }
    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString text_;
    QFont font_;
    QColor foreground_{Qt::black};
    QColor background_{Qt::white};
    int type_ = 2;
    int column_ = 0;
    bool cursor_on_ = true;
    QTimer blink_;
};
