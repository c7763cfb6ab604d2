#pragma once
// What assistive technology reads of a terminal tab: the painted rows as
// text, one line each with trailing blanks dropped, the caret, the
// selection, and an event when the text changed, at most a few times a
// second, so that a flood of output does not flood the screen reader.

#include <QAccessibleWidget>
#include <QString>
#include <QTimer>
#include <vector>

class CTerminalView;

class terminal_accessible : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit terminal_accessible(CTerminalView* view);

    // Registered with QAccessible once, by the first terminal view.
    static QAccessibleInterface* factory(const QString& class_name, QObject* object);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text kind) const override;

    void selection(int index, int* start, int* end) const override;
    int selectionCount() const override;
    void addSelection(int start, int end) override;
    void removeSelection(int index) override;
    void setSelection(int index, int start, int end) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int start, int end) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int start, int end) override;
    QString attributes(int offset, int* start, int* end) const override;

  private:
    CTerminalView& view() const;
};

// Tells assistive technology that a terminal view's text changed, no more
// often than every `interval_ms`. The events go to QAccessible, which passes
// them on only while a screen reader listens; tests put a recorder instead.
class terminal_text_notifier {
  public:
    using event_sink = void (*)(QAccessibleEvent* event);
    static void set_sink(event_sink sink);

    static constexpr int interval_ms = 250;

    explicit terminal_text_notifier(CTerminalView& view);
    // The painted rows changed.
    void rows_changed();

  private:
    void notify();

    CTerminalView& view_;
    QTimer timer_;
    QString told_; // the text as assistive technology last learnt it
    int told_cursor_ = -1;
};

// The painted text of `view` and where each row starts in it.
struct terminal_text {
    QString text;
    std::vector<int> columns; // per unit of text: its cell in its row
    std::vector<int> row_starts;
    int cursor = 0;
    // Offset of column `col` of painted row `row`, kept within that row.
    int offset(int row, int col) const;
};
terminal_text read_terminal_text(const CTerminalView& view);
