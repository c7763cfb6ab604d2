#include "field_labels.h"

#include "base/ui/my_sheet.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTextEdit>
#include <QTimer>
#include <limits>

namespace {

// The fields a label can name; buttons and check boxes carry their own text.
bool is_field(const QWidget* widget) {
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QComboBox*>(widget) ||
           qobject_cast<const QAbstractSpinBox*>(widget) ||
           qobject_cast<const QAbstractItemView*>(widget) ||
           qobject_cast<const QTextEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget);
}

bool has_name(QWidget* field) {
    if (!field->accessibleName().isEmpty()) return true;
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(field);
    return reader && !reader->text(QAccessible::Name).trimmed().isEmpty();
}

QString plain(QString text) {
    return text.remove(QLatin1Char('&'));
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

// The text of a label, check box or radio button; empty for anything else
// or for a label that already names a field.
QString caption_of(QWidget* widget) {
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->buddy() ? QString() : label->text();
    if (qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget))
        return static_cast<QAbstractButton*>(widget)->text();
    return {};
}

// The label, check box or radio button that names `field`: beside it on its
// left, else just above it.
QWidget* nearest_caption(QWidget& window, QWidget& field, const QList<QWidget*>& captions) {
    const QRect place(field.mapTo(&window, QPoint(0, 0)), field.size());
    QWidget* nearest = nullptr;
    int best = std::numeric_limits<int>::max();
    for (QWidget* caption : captions) {
        if (caption_of(caption).trimmed().isEmpty() || !caption->isVisibleTo(&window)) continue;
        const int d =
            distance(QRect(caption->mapTo(&window, QPoint(0, 0)), caption->size()), place);
        if (d < best) {
            best = d;
            nearest = caption;
        }
    }
    return nearest;
}

// The title of the page that shows `field`, for a field that fills its page
// without a label of its own; empty outside a page.
QString page_title(QWidget& field) {
    for (QWidget* widget = &field; widget; widget = widget->parentWidget())
        if (const auto* page = dynamic_cast<const CMyPage*>(widget)) return page->title();
    return {};
}

} // namespace

field_labels::field_labels() {
    qApp->installEventFilter(this);
}

// A window, or a page of a tab widget, wizard or page tree coming into view.
bool field_labels::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show) {
        auto* widget = qobject_cast<QWidget*>(watched);
        // Once its layout has placed everything: where a label stands tells what it names.
        if (widget && (widget->isWindow() || qobject_cast<QStackedWidget*>(widget->parentWidget())))
            QTimer::singleShot(0, widget, [widget] { pair(*widget); });
    }
    return false;
}

void field_labels::pair(QWidget& window) {
    const QList<QLabel*> labels = window.findChildren<QLabel*>();
    // A form row may hold a field with its buttons: its label names the field.
    for (QLabel* label : labels) {
        QWidget* row = label->buddy();
        if (!row || is_field(row)) continue;
        const QList<QWidget*> inside = row->findChildren<QWidget*>();
        const auto field = std::find_if(inside.begin(), inside.end(), is_field);
        if (field != inside.end()) label->setBuddy(*field);
    }
    QList<QWidget*> captions;
    for (QWidget* widget : window.findChildren<QWidget*>())
        if (qobject_cast<QLabel*>(widget) || qobject_cast<QCheckBox*>(widget) ||
            qobject_cast<QRadioButton*>(widget))
            captions << widget;
    for (QWidget* field : window.findChildren<QWidget*>()) {
        if (!is_field(field) || !field->isVisibleTo(&window) || has_name(field)) continue;
        if (qobject_cast<QComboBox*>(field->parentWidget())) continue; // its combo box speaks
        QString name;
        if (QWidget* caption = nearest_caption(window, *field, captions)) {
            name = caption_of(caption);
            // The label's mnemonic then moves the focus to the field.
            if (auto* label = qobject_cast<QLabel*>(caption)) label->setBuddy(field);
        } else {
            name = page_title(*field);
        }
        // Item views, and fields whose label stands elsewhere, are not named by a buddy.
        if (!name.isEmpty()) field->setAccessibleName(plain(name));
    }
}
