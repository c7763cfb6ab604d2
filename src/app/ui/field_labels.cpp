#include "field_labels.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <limits>

namespace {

// The fields a label can name; buttons and check boxes carry their own text.
bool is_field(const QWidget* widget) {
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QComboBox*>(widget) ||
           qobject_cast<const QAbstractSpinBox*>(widget) ||
           qobject_cast<const QTextEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget);
}

bool has_name(QWidget* field) {
    if (!field->accessibleName().isEmpty()) return true;
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(field);
    return reader && !reader->text(QAccessible::Name).trimmed().isEmpty();
}

// How far `label` is from labelling `field`: on the same row to its left is
// closest, just above it next; anything else does not label it.
int distance(const QRect& label, const QRect& field) {
    const bool same_row = label.bottom() >= field.top() && label.top() <= field.bottom();
    if (same_row && label.right() <= field.left()) return field.left() - label.right();
    const bool same_column = label.right() >= field.left() && label.left() <= field.right();
    const int gap = field.top() - label.bottom();
    if (same_column && gap >= 0 && gap <= 2 * label.height()) return 10000 + gap;
    return std::numeric_limits<int>::max();
}

} // namespace

field_labels::field_labels() {
    qApp->installEventFilter(this);
}

bool field_labels::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->isWindow()) pair(*widget);
    }
    return false;
}

void field_labels::pair(QWidget& window) {
    const QList<QLabel*> labels = window.findChildren<QLabel*>();
    for (QWidget* field : window.findChildren<QWidget*>()) {
        if (!is_field(field) || !field->isVisibleTo(&window) || has_name(field)) continue;
        if (qobject_cast<QComboBox*>(field->parentWidget())) continue; // its combo box speaks
        const QRect place(field->mapTo(&window, QPoint(0, 0)), field->size());
        QLabel* nearest = nullptr;
        int best = std::numeric_limits<int>::max();
        for (QLabel* label : labels) {
            if (label->buddy() || label->text().trimmed().isEmpty() || !label->isVisibleTo(&window))
                continue;
            const int d = distance(QRect(label->mapTo(&window, QPoint(0, 0)), label->size()), place);
            if (d < best) {
                best = d;
                nearest = label;
            }
        }
        if (!nearest) continue;
        nearest->setBuddy(field);
        // A screen reader finds a buddy label only among the field's siblings.
        if (nearest->parentWidget() != field->parentWidget())
            field->setAccessibleName(nearest->text().remove(QLatin1Char('&')));
    }
}
