#pragma once
// The window of a terminal session tab: paints the session's screen with
// its font and colours, keeps the scroll bar in step with the scrollback,
// turns keys and mouse actions into input, and offers selection, copy,
// paste, select-all and clear-scrollback. It owns the session core and the
// transport that feeds it.
//
// The view reaches the screen only through the session's calls, which lock
// by themselves. Painting reads only a snapshot of the visible rows: a
// screen update copies those rows in one call, then asks Qt to repaint the
// rows that changed. Updates arriving faster than the display refreshes are
// folded into one snapshot.

#include "highlighter.h"
#include "session/ui/base_view.h"
#include "terminal/key_encoder.h"
#include "terminal/paint_hold.h"
#include "terminal/terminal_session.h"
#include "terminal_accessible.h"
#include "terminal_painter.h"
#include "terminal_shortcuts.h"

#include <QElapsedTimer>
#include <QFont>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

class QScrollBar;
class QUrl;
class CHexView;
class file_logger;
class protocol;

// The application's terminal options the view follows.
struct terminal_view_options {
    int margin = 3;        // pixels around the text
    int line_spacing = 0;  // extra pixels between rows at 96 dpi
    int max_columns = 256; // however wide the window, no more columns than this
    bool prompt_multiline_paste = true;
    int paste_lines = 5;
    bool select_copy = true;
    bool right_paste = true;
    bool hide_on_type = true;
    bool whole_select = true;
    bool expand_select = true;
    shortcut_switches shortcuts;
};

class CTerminalView : public CBaseView {
    Q_OBJECT
  public:
    // Asks the user to confirm a paste of `text`; true sends it.
    using paste_question = std::function<bool(const QString& text)>;
    // Opens a link the user Ctrl+clicked (QDesktopServices by default).
    using link_opener = std::function<void(const QUrl& url)>;
    // A window with room for fewer cells than this is too small to read:
    // the screen keeps its size and the host is not told.
    static constexpr int min_rows = 5;
    static constexpr int min_cols = 20;
    // The font sizes, in points, that zooming stays within.
    static constexpr int min_font_points = 4;
    static constexpr int max_font_points = 72;

    // `host` has its colours resolved; `logger` outlives the view.
    CTerminalView(const host_record& host, file_logger& logger,
                  const terminal_view_options& options = {}, QWidget* parent = nullptr);
    ~CTerminalView() override; // releases the transport before the session it feeds

    const std::string& terminal_type() const { return host().terminal.console_type; }
    screen_size size() { return session_.size(); }
    terminal_session& session() { return session_; }
    bool connected() const;
    // Shows the received bytes in hexadecimal over the terminal, or the
    // terminal again as it is now.
    void set_hex_view(bool on);
    bool hex_view() const;
    // The cells painted: the window's cells as last laid out at a usable size.
    int view_rows() const { return view_rows_; }
    int view_cols() const { return view_cols_; }
    // Line number (from the oldest stored line) painted in the top row.
    int scroll_position() const;
    const terminal_metrics& metrics() const { return metrics_; }
    const QFont& terminal_font() const { return font_; }
    const terminal_palette& colors() const { return palette_; }
    // The rows as last copied from the screen, as they are painted.
    const std::vector<painted_row>& painted_rows() const { return shown_.rows; }
    // The caret's painted cell as (column, row); the row is -1 when the caret
    // is not among the painted rows.
    QPoint painted_cursor() const { return {cursor_col_, cursor_row_}; }
    // The selected columns of each painted row as {first, end}, end -1 for
    // "to the end of the row" and first -1 for none.
    const std::vector<std::pair<int, int>>& painted_selection() const { return shown_.selection; }

    void set_options(const terminal_view_options& options);
    void set_paste_question(paste_question ask) { ask_paste_ = std::move(ask); }
    void set_link_opener(link_opener open) { open_link_ = std::move(open); }

    // The tab's text: the title the host set, unless the session keeps the
    // host's name or the host set none.
    QString tab_text() const override;
    // The shell's current folder as the host last reported it; empty for none.
    QString current_folder() override { return QString::fromStdString(session_.folder()); }
    // The link target under `pos`; empty for none.
    QString link_at(QPoint pos);

    // The edit commands.
    bool can_copy();
    void copy();
    bool can_paste() const;
    void paste();
    // Every paste goes through here, whatever its source (the clipboard, or
    // the primary selection for the middle button): CR LF becomes LF, a
    // multi-line text is confirmed first, and the host gets it bracketed
    // when it asked for that.
    void paste_text(QString text);
    void select_all();
    void clear_scrollback();
    // Finds the next hit from where the last search ended, selects it and
    // scrolls it half a page below the top; false when nothing was found.
    bool find(const QString& text, bool up, bool whole_word, bool match_case);
    // The next find starts from the top (down) or the bottom (up) again.
    void restart_find() { find_line_ = find_col_ = -1; }
    // The session log: every line left by a line feed goes to `path`,
    // stamped with `time_format` (strftime, "%L" milliseconds; empty for none).
    bool start_log(const std::string& path, const std::string& time_format);
    void stop_log(); // waits until everything logged is written
    bool logging() const { return log_ != nullptr; }

    // Copies the visible rows from the screen now instead of at the next tick.
    void refresh_now();

    // This tab's font size: `step` points larger (negative: smaller), or
    // back to the session's own size when 0. The session's stored font stays
    // as it is; the rows and columns follow and the host is told.
    void zoom(int step);
    int font_points() const;
    // Whether the caret blinks: as the host chose it (DECSCUSR), else as
    // the user's own caret does.
    bool caret_blinks() const;

  signals:
    // The row and column count changed (the frame shows them in its status bar).
    void size_changed(int rows, int cols);
    // A text for the frame's status bar (a link that was refused).
    void status_message(const QString& text);

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    bool focusNextPrevChild(bool next) override;

  private:
    key_setup key_settings() const;
    void run_shortcut(view_shortcut shortcut);
    // Sets the primary selection; copies too when SelectCopy is on or `copy_always`.
    void selection_made(bool copy_always = false);
    void update_caret_timer();

    struct cell_hit {
        int line;
        int col;
        bool inside; // the point needed no clamping into the text area
    };

    terminal_session* terminal() override { return &session_; }
    std::intptr_t on_view_message(unsigned msg, std::uintptr_t wparam,
                                  std::intptr_t lparam) override;
    void on_terminal_update(const terminal_update& update);
    void apply_host_colors();
    terminal_palette current_palette();
    void hover_link(QPoint pos);
    bool open_link_at(QPoint pos);
    void apply_appearance();
    void layout_cells();
    void relayout(); // lays out, then paints the rows at the new size
    void take_snapshot();
    void set_scroll_range(int total, bool to_bottom);
    void on_state(int state);
    void send_text(const QString& text);
    bool send_control_key(const QKeyEvent& event);
    bool send_cursor_key(int key);
    cell_hit cell_at(QPoint pos) const;
    void extend_selection(QPoint pos);
    bool report_mouse(int button, int flags, QPoint pos);
    int mouse_flags(Qt::KeyboardModifiers modifiers) const;
    void blink_tick();
    QRect caret_rect() const;
    void hide_pointer();
    void show_pointer();

    terminal_view_options options_;
    file_logger& logger_;
    std::unique_ptr<session_log> log_;
    int find_line_ = -1; // where the next search continues
    int find_col_ = -1;
    terminal_session session_;
    QScrollBar* scroll_;
    CHexView* hex_ = nullptr; // made when first shown

    QFont font_;
    terminal_metrics metrics_;
    terminal_palette palette_;
    int reverse_video_ = -1;
    int view_rows_ = terminal_screen::default_rows; // the screen's until the first layout
    int view_cols_ = terminal_screen::default_cols;
    int total_lines_ = 0;

    // The snapshot painted from, and the one the next copy is written into
    // (the two swap, so their buffers are reused).
    screen_snapshot shown_;
    screen_snapshot next_;
    int cursor_row_ = -1; // -1: the cursor line is not among the painted rows
    int cursor_col_ = 0;
    QTimer refresh_;  // folds a burst of updates into one snapshot
    paint_hold hold_; // synchronized output
    QTimer hold_timer_;
    std::uint16_t hovered_link_ = 0; // the link under the pointer, underlined
    std::string host_title_;         // the title the host set, empty for none
    link_opener open_link_;
    QTimer blink_;
    int blink_phase_ = -1; // -1: no blinking text, the timer is off
    QTimer caret_blink_;
    bool caret_on_ = true;
    int zoom_ = 0; // points added to the session's font size in this tab
    highlighter highlights_;
    QString preedit_; // input-method text being composed, shown over the cursor

    // Selection drag.
    bool selecting_ = false;
    cell_hit last_motion_{-1, -1, false}; // the cell of the last move reported
    unsigned host_buttons_ = 0;           // bit per button whose press the host was sent
    bool alt_alone_ = false;              // Alt is down and no other key came since
    QPoint anchor_pos_;
    QPoint drag_pos_; // where the pointer was last seen while selecting
    int anchor_line_ = -1;
    int anchor_col_ = -1;
    QElapsedTimer press_time_;
    QTimer auto_scroll_;
    int auto_scroll_step_ = 0;

    bool pointer_hidden_ = false;
    QPoint pointer_pos_;
    paste_question ask_paste_;
    terminal_text_notifier accessibility_{*this};
};
