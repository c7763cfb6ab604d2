#pragma once
// The application object: the start-up in its order, the kinds of session
// documents, the writer of session logs, the Tiny Servers, the main frame,
// and at exit the configuration's pending save.

#include "base/ui/translator.h"
#include "command_line.h"
#include "dialog_memory.h"
#include "document_templates.h"
#include "field_labels.h"
#include "keyboard_context_menu.h"
#include "qt_save_timer.h"
#include "server/tiny_servers.h"
#include "signal_close.h"

#include <QApplication>
#include <memory>

class CMainFrame;
class file_logger;

class CVantrelApp : public QApplication {
    Q_OBJECT
  public:
    // The names and version the profile and --version use; set before any
    // object of Qt exists, so the command line can be read first.
    static void set_identity();

    CVantrelApp(int& argc, char** argv);
    ~CVantrelApp() override;

    // The start-up, up to the shown main frame and the start-up sessions.
    void init_instance(const launch_options& options);
    // Closes what init_instance opened; a save still pending is written now.
    void exit_instance();

    // Null outside init_instance and exit_instance.
    CMainFrame* main_frame() const { return frame_.get(); }

  private:
    void ask_language();
    void show_about();
    void run_script_option(const launch_options& options);
    // A termination signal: open dialogs are cancelled and the frame closes
    // without a question; before the frame exists, it closes once shown.
    void close_on_signal();

    qt_save_timer save_timer_;
    ui_translator translator_;
    document_templates templates_;
    std::unique_ptr<file_logger> logger_;
    // Made before the configuration is read; started from it once the frame shows.
    tiny_servers servers_;
    std::unique_ptr<CMainFrame> frame_;
    bool close_pending_ = false;
    keyboard_context_menu context_menu_key_;
    field_labels field_labels_;
    dialog_memory dialog_memory_;
    signal_close signal_close_{[this] { close_on_signal(); }};
};
