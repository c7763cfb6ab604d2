#pragma once
// How the session windows are laid out: as tabs (the default), tiled side
// by side, tiled one above the other, or cascaded. The mode is not kept
// across runs; every start begins with tabs.

class QMdiArea;

class mdi_arranger {
  public:
    enum mode : int { tabs = 0, tile_vertical = 1, tile_horizontal = 2, cascade = 3 };

    explicit mdi_arranger(QMdiArea& area); // shows tabs
    int mode() const { return mode_; }
    // Does nothing when `mode` is the current one.
    void arrange(int mode);

  private:
    void show_tabs();
    void tile(bool side_by_side);
    void cascade_windows();

    QMdiArea& area_;
    int mode_ = tabs;
};
