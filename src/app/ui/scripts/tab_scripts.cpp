#include "tab_scripts.h"

#include "base/ui/string_table.h"
#include "terminal/ui/terminal_view.h"

tab_scripts::~tab_scripts() {
    scripts_.clear(); // each stops and waits for its thread
}

bool tab_scripts::start(CTerminalView& view, tab_script::job work) {
    std::unique_ptr<tab_script>& script = scripts_[&view];
    if (!script) {
        script = std::make_unique<tab_script>(view, tracer_, prompts_);
        QObject::connect(&view, &CBaseView::releasing, script.get(),
                         [this, &view] { scripts_.erase(&view); });
    }
    if (script->start(std::move(work))) return true;
    script->log(tr_id(ids::script_already_running).toStdString());
    return false;
}

void tab_scripts::stop(CTerminalView& view) {
    if (const auto found = scripts_.find(&view); found != scripts_.end()) found->second->stop();
}

// The button bar's question about a script that runs on.
void tab_scripts::offer_stop(CTerminalView& view) {
    const auto found = scripts_.find(&view);
    if (found == scripts_.end() || !found->second->running()) return;
    const auto seconds = static_cast<int>(found->second->running_for().count());
    if (prompts_.ask(tr_format(ids::script_busy_question, seconds), tr_id(ids::caption_confirm)))
        found->second->stop();
}

bool tab_scripts::running(CTerminalView& view) const {
    const auto found = scripts_.find(&view);
    return found != scripts_.end() && found->second->running();
}
