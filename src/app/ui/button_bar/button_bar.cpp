#include "button_bar.h"

#include "base/ui/string_table.h"
#include "icon_button.h"
#include "script_form_dlg.h"
#include "terminal/send_queue.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QCursor>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>

namespace {

constexpr int combo_width = 100;
constexpr int bar_icon_size = 16;
constexpr int more_inset = 5;

} // namespace

CButtonBar::CButtonBar(button_bar_param& bar, std::function<void()> save, terminal_input input,
                       QWidget* parent)
    : QWidget(parent), bar_(bar), save_(std::move(save)), input_(std::move(input)),
      combo_(new QComboBox(this)), more_(new CIconButton({}, 0, QStringLiteral(">>"), this)),
      empty_hint_(new QLabel(this)) {
    more_->hide();
    connect(more_, &CIconButton::clicked, this, [this] { overflow_menu()->exec(QCursor::pos()); });

    empty_hint_->setForegroundRole(QPalette::PlaceholderText);
    empty_hint_->setAttribute(Qt::WA_TransparentForMouseEvents); // the bar takes the right click
    empty_hint_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    combo_height_ = combo_->sizeHint().height();
    setMinimumHeight(combo_height_);
    for (const auto& category : bar_.categories) {
        combo_->addItem(QString::fromStdString(category->category_name));
        for (const auto& button : category->buttons)
            make_window(*button)->hide();
    }
    if (bar_.active_category < 0 || bar_.active_category >= combo_->count())
        bar_.active_category = 0;
    combo_->setCurrentIndex(bar_.active_category);
    label_default_category();
    connect(combo_, &QComboBox::activated, this, &CButtonBar::switch_category);
    lay_out();
}

void CButtonBar::label_default_category() {
    if (combo_->count() > 0) combo_->setItemText(0, tr_id(ids::bar_default_category));
    empty_hint_->setText(tr_id(ids::bar_empty_hint));
}

void CButtonBar::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) label_default_category();
    QWidget::changeEvent(event);
}

std::vector<CIconButton*> CButtonBar::shown_buttons() const {
    std::vector<CIconButton*> windows;
    for (const auto& button : shown().buttons)
        windows.push_back(windows_.at(button.get()));
    return windows;
}

button_category& CButtonBar::shown() const {
    return *bar_.categories[static_cast<std::size_t>(bar_.active_category)];
}

QSize CButtonBar::sizeHint() const {
    return {combo_width * 3, std::max(35, combo_height_)};
}

CIconButton* CButtonBar::make_window(const script_button& button) {
    auto* window = new CIconButton(button_icon(button.icon_index), bar_icon_size,
                                   QString::fromStdString(button.label), this);
    window->setToolTip(QString::fromStdString(button.tooltip));
    connect(window, &CIconButton::clicked, this, [this, &button] { run_button(button); });
    windows_[&button] = window;
    return window;
}

void CButtonBar::destroy_window(const script_button& button) {
    delete windows_.at(&button);
    windows_.erase(&button);
    if (copied_ == &button) copied_ = nullptr;
}

void CButtonBar::switch_category(int index) {
    if (index == bar_.active_category || index < 0 ||
        index >= static_cast<int>(bar_.categories.size()))
        return;
    for (CIconButton* window : shown_buttons())
        window->hide();
    bar_.active_category = index;
    lay_out();
    save_();
}

// The combo first, then the buttons side by side for as long as they fit;
// when not all of them can, ">>" takes the right end and lists the rest.
void CButtonBar::lay_out() {
    const int margin = (height() - combo_height_) / 2;
    combo_->setGeometry(margin, margin, combo_width, height() - 2 * margin);
    int x = margin + combo_width + margin;

    const std::vector<CIconButton*> windows = shown_buttons();
    empty_hint_->setVisible(windows.empty());
    empty_hint_->setGeometry(x, 0, std::max(0, width() - x), height());
    int needed = 0;
    for (const CIconButton* window : windows)
        needed += window->sizeHint().width();
    int right = width();
    const bool overflow = width() - x < needed;
    more_->setVisible(overflow);
    if (overflow) {
        const int more_width = more_->sizeHint().width();
        right = width() - more_width - more_inset;
        more_->setGeometry(right, more_inset, more_width, height() - 2 * more_inset);
    }

    first_hidden_ = -1;
    for (std::size_t i = 0; i < windows.size(); ++i) {
        const QSize size = windows[i]->sizeHint();
        if (first_hidden_ < 0 && x + size.width() <= right) {
            windows[i]->setGeometry(x, (height() - size.height()) / 2, size.width(), size.height());
            windows[i]->show();
            x += size.width();
            continue;
        }
        if (first_hidden_ < 0) first_hidden_ = static_cast<int>(i);
        windows[i]->hide();
    }
}

void CButtonBar::changed() {
    lay_out();
    save_();
}

// A click without an active terminal, or a script that fails, sends
// nothing. The terminal is looked up again after the script, since a tab
// may have closed while its dialog was open. A script that talks to its
// session runs against the active tab on a thread of its own.
void CButtonBar::run_button(const script_button& button) {
    if (input_().empty()) return;
    const std::string script = lf_line_ends(button.script);
    if (session_runner_ && uses_session_api(script)) {
        session_runner_(button.label, script);
        return;
    }
    widget_script_form form(*this, engine_, prompts_);
    std::string produced;
    if (engine_.run_script(form, script, produced) != 0 || produced.empty()) return;
    for (send_queue* queue : input_())
        queue->push(produced);
}

void CButtonBar::resizeEvent(QResizeEvent*) {
    lay_out();
}

void CButtonBar::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), palette().color(QPalette::Window));
}

void CButtonBar::contextMenuEvent(QContextMenuEvent* event) {
    context_menu(event->pos())->exec(event->globalPos());
}
