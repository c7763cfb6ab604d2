#include "terminal_accessible.h"

#include "terminal_view.h"

#include <algorithm>
#include <climits>

namespace {

terminal_text_notifier::event_sink sink = QAccessible::updateAccessibility;

// The row's text without trailing blanks, and the cell of each unit in `columns`.
QString row_text(const painted_row& row, std::vector<int>& columns) {
    QString text;
    int col = 0;
    for (const text_run& run : row) {
        text += QString::fromStdU16String(run.text);
        for (int c : run.columns)
            columns.push_back(col + c);
        col += run.length;
    }
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    columns.resize(columns.size() - static_cast<std::size_t>(text.size() - end));
    text.truncate(end);
    return text;
}

} // namespace

int terminal_text::offset(int row, int col) const {
    if (row_starts.empty()) return 0;
    row = std::clamp(row, 0, static_cast<int>(row_starts.size()) - 1);
    const std::size_t next = static_cast<std::size_t>(row) + 1;
    // The line break after the row belongs to it: a caret past the text sits there.
    const int row_end =
        next < row_starts.size() ? row_starts[next] - 1 : static_cast<int>(text.size());
    int at = row_starts[static_cast<std::size_t>(row)];
    while (at < row_end && columns[static_cast<std::size_t>(at)] < col)
        ++at;
    return at;
}

terminal_text read_terminal_text(const CTerminalView& view) {
    terminal_text result;
    for (const painted_row& row : view.painted_rows()) {
        if (!result.row_starts.empty()) {
            result.text += QLatin1Char('\n');
            result.columns.push_back(result.columns.empty() ? 0 : result.columns.back() + 1);
        }
        result.row_starts.push_back(static_cast<int>(result.text.size()));
        result.text += row_text(row, result.columns);
    }
    const QPoint cursor = view.painted_cursor();
    result.cursor = cursor.y() < 0 ? 0 : result.offset(cursor.y(), cursor.x());
    return result;
}

// ---------------------------------------------------------------------------

terminal_accessible::terminal_accessible(CTerminalView* view)
    : QAccessibleWidget(view, QAccessible::Terminal) {}

QAccessibleInterface* terminal_accessible::factory(const QString& class_name, QObject* object) {
    if (class_name != QLatin1String(CTerminalView::staticMetaObject.className())) return nullptr;
    return new terminal_accessible(static_cast<CTerminalView*>(object));
}

CTerminalView& terminal_accessible::view() const {
    return *static_cast<CTerminalView*>(widget());
}

void* terminal_accessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString terminal_accessible::text(QAccessible::Text kind) const {
    switch (kind) {
    case QAccessible::Name: return QString::fromStdString(view().host().name);
    case QAccessible::Value: return read_terminal_text(view()).text;
    default: return QAccessibleWidget::text(kind);
    }
}

void terminal_accessible::selection(int index, int* start, int* end) const {
    *start = *end = 0;
    if (index != 0) return;
    const terminal_text text = read_terminal_text(view());
    const std::vector<std::pair<int, int>> spans = view().painted_selection();
    bool found = false;
    for (std::size_t row = 0; row < spans.size(); ++row) {
        const auto [from, to] = spans[row];
        if (from < 0) continue;
        const int r = static_cast<int>(row);
        if (!found) *start = text.offset(r, from);
        *end = to < 0 ? text.offset(r, INT_MAX) : text.offset(r, to);
        found = true;
    }
}

int terminal_accessible::selectionCount() const {
    for (const auto& span : view().painted_selection())
        if (span.first >= 0) return 1;
    return 0;
}

// The selection and the caret belong to the user's pointer and the host's
// output; assistive technology reads them but does not move them.
void terminal_accessible::addSelection(int, int) {}
void terminal_accessible::removeSelection(int) {}
void terminal_accessible::setSelection(int, int, int) {}
void terminal_accessible::setCursorPosition(int) {}
void terminal_accessible::scrollToSubstring(int, int) {}

int terminal_accessible::cursorPosition() const {
    return read_terminal_text(view()).cursor;
}

QString terminal_accessible::text(int start, int end) const {
    const QString all = read_terminal_text(view()).text;
    start = std::clamp(start, 0, static_cast<int>(all.size()));
    end = std::clamp(end, start, static_cast<int>(all.size()));
    return all.mid(start, end - start);
}

int terminal_accessible::characterCount() const {
    return static_cast<int>(read_terminal_text(view()).text.size());
}

QRect terminal_accessible::characterRect(int offset) const {
    const terminal_text text = read_terminal_text(view());
    const auto next = std::upper_bound(text.row_starts.begin(), text.row_starts.end(), offset);
    if (next == text.row_starts.begin()) return {};
    const int row = static_cast<int>(next - text.row_starts.begin()) - 1;
    if (offset < 0 || offset >= static_cast<int>(text.columns.size())) return {};
    const auto at = static_cast<std::size_t>(offset);
    const int col = text.columns[at];
    // A double-width character covers two cells.
    const bool wide = at + 1 < text.columns.size() && text.columns[at + 1] == col + 2 &&
                      text.text.at(offset + 1) != QLatin1Char('\n');
    const terminal_metrics& m = view().metrics();
    const QRect local(m.cell_x(col), m.row_y(row), (wide ? 2 : 1) * m.char_width, m.line_height);
    return QRect(view().mapToGlobal(local.topLeft()), local.size());
}

int terminal_accessible::offsetAtPoint(const QPoint& point) const {
    const QPoint local = view().mapFromGlobal(point);
    const terminal_metrics& m = view().metrics();
    const int row = (local.y() - m.margin) / std::max(1, m.line_height);
    const int col = (local.x() - m.margin) / std::max(1, m.char_width);
    if (local.x() < 0 || local.y() < 0 || row >= static_cast<int>(view().painted_rows().size()))
        return -1;
    return read_terminal_text(view()).offset(row, col);
}

QString terminal_accessible::attributes(int offset, int* start, int* end) const {
    *start = *end = offset;
    return {};
}

// ---------------------------------------------------------------------------

void terminal_text_notifier::set_sink(event_sink to) {
    sink = to ? to : QAccessible::updateAccessibility;
}

terminal_text_notifier::terminal_text_notifier(CTerminalView& view) : view_(view) {
    timer_.setSingleShot(true);
    timer_.setInterval(interval_ms);
    QObject::connect(&timer_, &QTimer::timeout, [this] { notify(); });
}

void terminal_text_notifier::rows_changed() {
    if (!timer_.isActive()) timer_.start();
}

void terminal_text_notifier::notify() {
    const terminal_text now = read_terminal_text(view_);
    if (now.text != told_) {
        QAccessibleTextUpdateEvent event(&view_, 0, told_, now.text);
        sink(&event);
        told_ = now.text;
    }
    if (now.cursor != told_cursor_) {
        QAccessibleTextCursorEvent event(&view_, now.cursor);
        sink(&event);
        told_cursor_ = now.cursor;
    }
}
