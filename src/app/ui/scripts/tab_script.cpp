#include "tab_script.h"

#include "app/ui/button_bar/bar_prompts.h"
#include "app/ui/button_bar/script_form_dlg.h"
#include "app/ui/output/log_ctrl.h"
#include "base/ui/string_table.h"
#include "platform/time_text.h"
#include "session/protocol.h"
#include "terminal/ui/terminal_view.h"

#include <QMetaObject>
#include <condition_variable>
#include <ctime>
#include <mutex>

namespace {

// How long a script started with a new tab waits for its connection,
// login prompts included.
constexpr std::chrono::seconds connection_patience{60};

} // namespace

// dialog() from the script's thread: the form is shown by the window's
// thread, and the script waits for the answer, or for its own stop, which
// abandons the question.
class tab_script::threaded_form final : public script_form {
  public:
    threaded_form(tab_script& script) : script_(script) {}

    bool ask(const dialog_request& request, std::vector<std::string>& values) override {
        auto answer = std::make_shared<pending>();
        QMetaObject::invokeMethod(
            &script_.view_,
            [answer, request, &script = script_] {
                if (answer->abandoned) return;
                widget_script_form form(script.view_, script.engine_, script.prompts_);
                std::vector<std::string> texts;
                const bool accepted = form.ask(request, texts);
                std::lock_guard lock(answer->mutex);
                answer->accepted = accepted;
                answer->values = std::move(texts);
                answer->done = true;
                answer->given.notify_all();
            },
            Qt::QueuedConnection);
        std::unique_lock lock(answer->mutex);
        while (!answer->done) {
            if (script_.stopping_) {
                answer->abandoned = true;
                return false;
            }
            answer->given.wait_for(lock, std::chrono::milliseconds(20));
        }
        if (answer->accepted) values = std::move(answer->values);
        return answer->accepted;
    }

  private:
    struct pending {
        std::mutex mutex;
        std::condition_variable given;
        bool done = false;
        bool accepted = false;
        std::atomic<bool> abandoned{false};
        std::vector<std::string> values;
    };
    tab_script& script_;
};

tab_script::tab_script(CTerminalView& view, CLogCtrl& tracer, const bar_prompts& prompts)
    : view_(view), tracer_(tracer), prompts_(prompts) {
    connected_ = view.state() == state_connected;
    QObject::connect(&view, &CBaseView::state_changed, this, [this](int state) {
        connected_ = state == state_connected;
        if (state == state_closed) received_.end();
    });
}

tab_script::~tab_script() {
    stop();
}

bool tab_script::start(job work) {
    if (running_) return false;
    join();
    title_ = view_.windowTitle().toStdString();
    started_ = std::chrono::steady_clock::now();
    stopping_ = false;
    running_ = true;
    received_.restart();
    if (!connected_) received_.end();
    view_.session().set_text_tap(&received_);
    thread_ = std::thread([this, work = std::move(work)] { run(work); });
    return true;
}

std::chrono::seconds tab_script::running_for() const {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() -
                                                            started_);
}

void tab_script::stop() {
    stopping_ = true;
    engine_.request_cancel();
    join();
}

void tab_script::join() {
    if (thread_.joinable()) thread_.join();
}

void tab_script::run(const job& work) {
    const auto give_up = std::chrono::steady_clock::now() + connection_patience;
    while (work.wait_for_connection && !connected_ && !stopping_ &&
           std::chrono::steady_clock::now() < give_up)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    threaded_form form(*this);
    if (work.is_program) {
        const script_outcome outcome = engine_.run_program(
            form, this, work.code, work.name, {}, [this](std::string_view text) { log(text); });
        if (!outcome.error.empty())
            log(tr_format(ids::script_failed, work.name.c_str(), outcome.error.c_str())
                    .toStdString());
        else if (outcome.status != 0)
            log(tr_format(ids::script_exit_status, work.name.c_str(), outcome.status)
                    .toStdString());
    } else {
        std::string produced;
        if (engine_.run_script(form, work.code, produced, this) != 0)
            log(tr_format(ids::script_failed, work.name.c_str(), engine_.error_text().c_str())
                    .toStdString());
        else if (!produced.empty())
            send(std::move(produced));
    }
    view_.session().set_text_tap(nullptr);
    running_ = false;
    QMetaObject::invokeMethod(this, &tab_script::finished, Qt::QueuedConnection);
}

bool tab_script::send(std::string bytes) {
    return queue_input(view_.session(), std::move(bytes),
                       [this] { return connected_ && !stopping_; });
}

std::string tab_script::screen() {
    return visible_rows(view_.session());
}

// In the window a script belongs to its tab; opening other connections is
// the host catalogue's job.
std::string tab_script::connect(std::string_view, std::string_view) {
    return tr_id(ids::script_connect_in_tab).toStdString();
}

void tab_script::disconnect() {
    QPointer<CTerminalView> view(&view_);
    QMetaObject::invokeMethod(
        &view_,
        [view] {
            if (view && view->transport()) view->transport()->stop();
        },
        Qt::QueuedConnection);
}

void tab_script::log(std::string_view line) {
    std::string text(line);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    tracer_.append(platform::time_text(std::time(nullptr)) + " [" + title_ + "] " + text + "\r\n");
}
