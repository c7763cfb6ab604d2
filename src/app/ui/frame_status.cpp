#include "frame_status.h"

#include "app/terminal_appearance_param.h"
#include "base/ui/string_table.h"
#include "terminal/ui/terminal_view.h"

#include <QLabel>
#include <QStatusBar>

namespace {

QLabel* add_pane(QStatusBar& bar, int min_width) {
    auto* pane = new QLabel(&bar);
    pane->setMinimumWidth(min_width);
    pane->setAlignment(Qt::AlignCenter);
    bar.addPermanentWidget(pane);
    return pane;
}

} // namespace

frame_status::frame_status(QStatusBar& bar, const terminal_appearance_param& appearance,
                           std::function<QWidget*()> active_view)
    : appearance_(appearance), active_view_(std::move(active_view)), idle_(new QLabel(&bar)),
      size_pane_(add_pane(bar, 130)), type_pane_(add_pane(bar, 60)) {
    // A plain widget gives way to the commands' status tips and comes back after them.
    bar.addWidget(idle_, 1);
    size_timer_.setSingleShot(true);
    active_timer_.setSingleShot(true);
    QObject::connect(&size_timer_, &QTimer::timeout,
                     [this] { show_size(pending_rows_, pending_cols_); });
    QObject::connect(&active_timer_, &QTimer::timeout, [this] { show_active(); });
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
    return idle_->text();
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
