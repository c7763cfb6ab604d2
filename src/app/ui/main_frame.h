#pragma once
// The program's one top-level window: the session tabs, the menus and
// toolbar of the frame's commands, the status bar, the three panes, the
// application looks and the language switch, and the messages through which
// session workers ask the user something.

#include "app/session_journal.h"
#include "app/session_opener.h"
#include "base/ui/frame_commands.h"
#include "base/ui/session_frame.h"
#include "base/ui/window_target.h"
#include "close_handler.h"
#include "frame_docks.h"
#include "frame_menus.h"
#include "frame_status.h"
#include "frame_tab_list.h"
#include "frame_toolbar.h"
#include "mdi_arranger.h"
#include "scripts/tab_scripts.h"
#include "session/ui/ssh2_prompts.h"

#include <QMainWindow>
#include <optional>

class QMdiArea;
class QMenu;
class QMdiSubWindow;
class CProgressDlg;
class CTerminalView;
class document_templates;
class param_store;
class send_queue;
class ui_translator;

class CMainFrame : public QMainWindow, public session_frame {
    Q_OBJECT
  public:
    // Every argument outlives the frame.
    CMainFrame(param_store& store, const document_templates& templates, ui_translator& translator);
    ~CMainFrame() override;

    bool open_session(const host_record& host) override;
    host_record new_host() const override;
    void keep_host(const host_record& host) override;
    // File Open: replays `path` in an echo session and lists it as a recent file.
    bool open_file(const QString& path);
    // The same open_session, for the start-up sessions of the configuration.
    session_opener& opener() { return opener_; }

    // Where the workers send the login prompts and transfer progress.
    message_target& messages() { return messages_; }
    // A terminal view's new size, for the status bar.
    void report_size(int rows, int cols) { status_.report_size(rows, cols); }
    // Why a session failed or ended: in the status bar, and with the time in the tracer.
    void report_notice(const QString& source, const QString& text);
    void show_status(const QString& text) { status_.show_message(text); }
    bool app_closing() const override { return app_closing_; }
    int window_mode() const { return arranger_.mode(); }

    // Closes as if the user had confirmed the close: for a termination signal.
    void close_confirmed();

    // Runs the Lua program in `path` against the active terminal tab; false (with a message) when
    // there is none or the file cannot be read. A script for a tab that was just opened (`new_tab`)
    // waits for its connection.
    bool run_script_file(const QString& path, bool new_tab = false);
    // Sessions an earlier run left open when it died: offers to open them again.
    void offer_left_behind(const std::vector<host_record>& hosts);
    // Whether typed text goes to more than the active tab.
    bool broadcasting() const { return broadcast_; }
    // Typed text goes to every terminal tab (no group), or to the tabs
    // whose host is in `group` of the catalogue or one of its subgroups.
    void send_input_to(std::optional<group_path> group);

    // The message boxes, replaceable so that tests can answer them.
    void set_message_boxes(ask_function ask, inform_function inform);

    // The session window in front: the active one, or while none is (the
    // frame is inactive, or its tab was opened while the frame was hidden),
    // the one active last. Null without sessions.
    QMdiSubWindow* current_child() const override;
    QWidget& dialog_parent() override { return *this; }

    frame_commands& commands() override { return commands_; }
    QMdiArea& mdi() { return *mdi_; }
    frame_docks& docks() { return docks_; }
    frame_status& status() { return status_; }

  protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    QMenu* createPopupMenu() override;

  private:
    class frame_opener final : public session_opener {
      public:
        explicit frame_opener(CMainFrame& frame) : frame_(frame) {}
        void open_session(const host_record& host) override { frame_.open_session(host); }

      private:
        CMainFrame& frame_;
    };

    // The commands, each bound in main_frame_commands.cpp.
    void bind_commands();
    void bind_file_commands();
    void bind_view_commands();
    void bind_choices();
    void bind_script_commands();
    void bind_checked_group(std::initializer_list<int> ids, int checked,
                            std::function<void(int)> choose);
    void choose_file();
    void set_look(int id);
    void switch_language(int key);
    void arrange(int mode);
    void show_recent_files();

    std::intptr_t on_message(unsigned msg, std::uintptr_t wparam, std::intptr_t lparam);
    // Where typed text goes: the active terminal tab's input queue, or
    // the queue of every tab that receives input sent to many.
    std::vector<send_queue*> active_input();
    CTerminalView* active_terminal() const;
    std::vector<CTerminalView*> terminal_tabs() const;
    void set_broadcast(bool on, std::optional<group_path> group);
    bool receives_input(const CTerminalView& view);
    // The choices of Window > Send Input To, made anew each time it opens.
    void fill_input_targets(QMenu& menu);
    // The catalogue with the tree pane's edits in it.
    const host_group& catalogue();
    // The tabs that receive input sent to many are marked: on the tab bar,
    // or in their window captions while the windows are tiled or cascaded.
    void mark_receiving_tabs();
    // A session window was opened, activated or closed.
    void sessions_changed();
    // A tab's text changed: every tab is titled again, and the frame after
    // the active one.
    void titles_changed();
    void retitle_tabs();
    void watch_tab_bar();
    QMdiSubWindow* session_under(QObject& watched, const QPoint& at) const;
    void show_session_popup(QMdiSubWindow& child, const QPoint& at);
    std::vector<host_record> open_sessions(bool all) const;
    void restore_layout();
    void save_layout() const;
    void retranslate();

    param_store& store_;
    const document_templates& templates_;
    ui_translator& translator_;
    // First: every child made below already sends the frame events.
    window_target messages_;
    CProgressDlg* progress_; // the transfers' dialog, a child of the frame
    ask_function ask_ = ask_ok_cancel;
    inform_function inform_;
    QMdiArea* mdi_;
    frame_commands commands_;
    frame_toolbar toolbar_;
    frame_docks docks_;
    frame_menus menus_;
    frame_status status_;
    mdi_arranger arranger_;
    frame_tab_list tab_list_{*mdi_};
    frame_opener opener_{*this};
    ssh2_retries ssh2_retries_;
    tab_scripts scripts_{docks_.tracer()};
    session_journal journal_;
    bool broadcast_ = false;
    std::optional<group_path> input_group_; // none: every terminal tab
    bool app_closing_ = false;
};
