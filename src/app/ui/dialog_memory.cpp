#include "dialog_memory.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QSettings>
#include <QSplitter>

namespace {

constexpr const char* restored_property = "vantrel_size_restored";

// A dialog the user can make larger or smaller; a fixed one keeps its size.
bool resizable(const QWidget& dialog) {
    const QLayout* layout = dialog.layout();
    return dialog.minimumSize() != dialog.maximumSize() &&
           !(layout && layout->sizeConstraint() == QLayout::SetFixedSize);
}

QList<QSplitter*> splitters_of(QWidget& dialog) {
    return dialog.findChildren<QSplitter*>();
}

void restore(QWidget& dialog) {
    QSettings profile;
    profile.beginGroup(dialog_memory::group_of(dialog));
    const QSize size = profile.value(QStringLiteral("size")).toSize();
    if (size.isValid() && resizable(dialog)) {
        const QSize screen = dialog.screen()->availableGeometry().size();
        dialog.resize(size.boundedTo(screen).expandedTo(dialog.minimumSizeHint()));
    }
    // The splitters share out the widths the layout gives them at this size.
    if (dialog.layout()) dialog.layout()->activate();
    const QList<QSplitter*> splitters = splitters_of(dialog);
    const QVariantList states = profile.value(QStringLiteral("splitters")).toList();
    for (qsizetype i = 0; i < splitters.size() && i < states.size(); ++i)
        splitters[i]->restoreState(states[i].toByteArray());
}

void remember(QWidget& dialog) {
    QSettings profile;
    profile.beginGroup(dialog_memory::group_of(dialog));
    if (resizable(dialog)) profile.setValue(QStringLiteral("size"), dialog.size());
    QVariantList states;
    for (QSplitter* splitter : splitters_of(dialog))
        states << splitter->saveState();
    if (!states.isEmpty()) profile.setValue(QStringLiteral("splitters"), states);
}

} // namespace

dialog_memory::dialog_memory() {
    qApp->installEventFilter(this);
}

QString dialog_memory::group_of(const QWidget& dialog) {
    return QStringLiteral("Dialogs/%1").arg(QString::fromLatin1(dialog.metaObject()->className()));
}

// The first show of a dialog takes the remembered size; every hide keeps
// the size it has then.
bool dialog_memory::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::Show && type != QEvent::Hide) return false;
    auto* dialog = qobject_cast<QDialog*>(watched);
    if (!dialog || !dialog->isWindow() || event->spontaneous()) return false;
    if (type == QEvent::Show && !dialog->property(restored_property).toBool()) {
        dialog->setProperty(restored_property, true);
        restore(*dialog);
    } else if (type == QEvent::Hide) {
        remember(*dialog);
    }
    return false;
}
