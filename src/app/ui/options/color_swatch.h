#pragma once
// A button showing one colour; a click offers the system colour dialog.

#include "terminal/terminal_settings.h"

#include <QPushButton>

QColor to_qcolor(colorref color);
colorref to_colorref(const QColor& color);

class CColorSwatch : public QPushButton {
    Q_OBJECT
  public:
    explicit CColorSwatch(QWidget* parent = nullptr);

    colorref color() const { return color_; }
    void set_color(colorref color);

  signals:
    // The user picked a colour.
    void color_chosen(colorref color);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void choose();

    colorref color_ = 0;
};
