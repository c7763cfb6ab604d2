#pragma once
// A script running against one terminal tab, on a thread of its own: it
// sends into the tab's input, waits on the text the tab receives and reads
// its screen, while the window goes on painting and taking keys. Either a
// button's template, whose produced text goes to the tab at its end, or a
// Lua program from a file. Stopping it (the Stop Script command, the tab
// closing) ends it at its next instruction or wait.

#include "app/script_engine.h"
#include "app/script_session.h"

#include <QObject>
#include <QPointer>
#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

class CTerminalView;
class CLogCtrl;
class QWidget;
struct bar_prompts;

class tab_script final : public QObject, public script_session {
    Q_OBJECT
  public:
    struct job {
        std::string code;
        std::string name;        // the file, or the button's label, for messages
        bool is_program = false; // a Lua program rather than a button's template
        // A tab that has just been opened: the script first waits (a while)
        // for its connection.
        bool wait_for_connection = false;
    };

    // `view`, `tracer` and `prompts` outlive the script (the owner stops it
    // when the view is released).
    tab_script(CTerminalView& view, CLogCtrl& tracer, const bar_prompts& prompts);
    ~tab_script() override; // stops the script and waits for its thread

    // False, and nothing starts, while a script runs here.
    bool start(job work);
    void stop();
    bool running() const { return running_; }
    // How long the running script has been running.
    std::chrono::seconds running_for() const;

    bool send(std::string bytes) override;
    std::string screen() override;
    expect_buffer& received() override { return received_; }
    std::string connect(std::string_view kind, std::string_view text) override;
    void disconnect() override;
    void log(std::string_view line) override;

  signals:
    // On the window's thread once a script has ended.
    void finished();

  private:
    class threaded_form;

    void run(const job& work);
    void join();

    CTerminalView& view_;
    CLogCtrl& tracer_;
    const bar_prompts& prompts_;
    expect_buffer received_;
    script_engine engine_;
    std::atomic<bool> connected_{false};
    std::atomic<bool> running_{false};
    std::atomic<bool> stopping_{false};
    std::string title_; // of the tab, for the tracer
    std::chrono::steady_clock::time_point started_;
    std::thread thread_;
};
