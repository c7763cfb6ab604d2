#pragma once
// The scripts running in the frame's terminal tabs, at most one per tab:
// the button bar's session templates, Run Script... and --script. A tab's
// script is stopped and waited for when the tab lets go of its terminal.

#include "app/ui/button_bar/bar_prompts.h"
#include "tab_script.h"

#include <memory>
#include <unordered_map>

class CTerminalView;
class CLogCtrl;

class tab_scripts {
  public:
    explicit tab_scripts(CLogCtrl& tracer) : tracer_(tracer) {}
    ~tab_scripts();
    tab_scripts(const tab_scripts&) = delete;
    tab_scripts& operator=(const tab_scripts&) = delete;

    // False while a script runs in the tab already: the tracer says so.
    bool start(CTerminalView& view, tab_script::job work);
    void stop(CTerminalView& view);
    bool running(CTerminalView& view) const;
    // Asks whether to stop the script running in the tab, and stops it on Yes.
    void offer_stop(CTerminalView& view);

    void set_prompts(bar_prompts prompts) { prompts_ = std::move(prompts); }

  private:
    CLogCtrl& tracer_;
    bar_prompts prompts_ = bar_prompts::message_boxes();
    std::unordered_map<CTerminalView*, std::unique_ptr<tab_script>> scripts_;
};
