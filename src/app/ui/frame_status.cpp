#include "frame_status.h"

#include "app/terminal_appearance_param.h"
#include "base/ui/string_table.h"
#include "terminal/ui/terminal_view.h"

#include <QLabel>
#include <QStatusBar>

namespace {

constexpr int lock_names[] = {ids::status_caps, ids::status_num, ids::status_scroll};

QLabel* add_pane(QStatusBar& bar, int min_width) {
    auto* pane = new QLabel(&bar);
    pane->setMinimumWidth(min_width);
    pane->setAlignment(Qt::AlignCenter);
    bar.addPermanentWidget(pane);
    return pane;
}

// A lock pane keeps the width of its name while the lock is off, so the
// panes beside it stay where they are.
void fit_lock_pane(QLabel& pane, const QString& name) {
    pane.setMinimumWidth(pane.fontMetrics().horizontalAdvance(name) + 2 * pane.margin() + 8);
}

} // namespace

frame_status::frame_status(QStatusBar& bar, const terminal_appearance_param& appearance,
                           std::function<QWidget*()> active_view)
    : bar_(bar), appearance_(appearance), active_view_(std::move(active_view)),
      idle_(new QLabel(&bar)), size_pane_(add_pane(bar, 130)),
      type_pane_(add_pane(bar, 60)), lock_panes_{add_pane(bar, 0), add_pane(bar, 0),
                                                 add_pane(bar, 0)} {
    // A plain widget gives way to the commands' status tips and comes back after them.
    bar.addWidget(idle_, 1);
    size_timer_.setSingleShot(true);
    active_timer_.setSingleShot(true);
    QObject::connect(&size_timer_, &QTimer::timeout,
                     [this] { show_size(pending_rows_, pending_cols_); });
    QObject::connect(&active_timer_, &QTimer::timeout, [this] { show_active(); });
    QObject::connect(&locks_, &lock_keys::changed, [this](lock_state state) { show_locks(state); });
    retranslate();
}

void frame_status::report_size(int rows, int cols) {
    pending_rows_ = rows;
    pending_cols_ = cols;
    size_timer_.start(size_delay_ms);
}

void frame_status::child_activated() {
    idle_->setText(tr_id(ids::status_ready));
    active_timer_.start(active_delay_ms);
}

void frame_status::show_message(const QString& text) {
    idle_->setText(text);
}

QString frame_status::message_text() const {
    const QString prompt = bar_.currentMessage();
    return prompt.isEmpty() ? idle_->text() : prompt;
}

void frame_status::show_locks(lock_state state) {
    const bool on[] = {state.caps, state.num, state.scroll};
    for (std::size_t i = 0; i < lock_panes_.size(); ++i)
        lock_panes_[i]->setText(on[i] ? tr_id(lock_names[i]) : QString());
}

QStringList frame_status::lock_texts() const {
    QStringList texts;
    for (const QLabel* pane : lock_panes_)
        texts << pane->text();
    return texts;
}

QString frame_status::size_text() const {
    return size_pane_->text();
}

QString frame_status::type_text() const {
    return type_pane_->text();
}

void frame_status::retranslate() {
    idle_->setText(tr_id(ids::status_ready));
    show_size(shown_rows_, shown_cols_);
    for (std::size_t i = 0; i < lock_panes_.size(); ++i)
        fit_lock_pane(*lock_panes_[i], tr_id(lock_names[i]));
    show_locks(locks_.state());
}

void frame_status::show_size(int rows, int cols) {
    shown_rows_ = rows;
    shown_cols_ = cols;
    const bool shown = appearance_.indicate_size && rows >= 0 && cols >= 0;
    size_pane_->setText(shown ? tr_format(ids::status_size, rows, cols) : QString());
}

// An explorer, like no window at all, has no size or type to show.
void frame_status::show_active() {
    auto* view = qobject_cast<CTerminalView*>(active_view_());
    if (!view) {
        type_pane_->clear();
        show_size(-1, -1);
        return;
    }
    const screen_size size = view->size();
    type_pane_->setText(QString::fromStdString(view->terminal_type()));
    show_size(size.rows, size.cols);
}
