#include "app_looks.h"

#include <QApplication>
#include <QSettings>
#include <QStyle>
#include <QStyleFactory>
#include <algorithm>
#include <array>

namespace app_looks {
namespace {

constexpr const char* look_key = "ApplicationLook";

// The looks of earlier versions imitated other programs; all but two were
// light tints of one style. The black one was dark, and the default one
// followed the style's own palette.
struct old_look {
    int id;
    int now;
};

constexpr std::array<old_look, 11> old_looks{{
    {205, ID_VIEW_APPLOOK_LIGHT},  // Windows 2000
    {206, ID_VIEW_APPLOOK_LIGHT},  // Office XP
    {207, ID_VIEW_APPLOOK_LIGHT},  // Windows XP
    {208, ID_VIEW_APPLOOK_LIGHT},  // Office 2003
    {209, ID_VIEW_APPLOOK_LIGHT},  // Visual Studio 2005
    {210, ID_VIEW_APPLOOK_SYSTEM}, // Visual Studio 2008, the old default
    {215, ID_VIEW_APPLOOK_LIGHT},  // Office 2007 blue
    {216, ID_VIEW_APPLOOK_DARK},   // Office 2007 black
    {217, ID_VIEW_APPLOOK_LIGHT},  // Office 2007 silver
    {218, ID_VIEW_APPLOOK_LIGHT},  // Office 2007 aqua
    {219, ID_VIEW_APPLOOK_LIGHT},  // Windows 7
}};

// The style the desktop chose for the program, as Qt found it before any
// look replaced it. The plain "Windows" style is what Qt falls back to when
// the desktop names none, and looks foreign on Linux: Fusion stands in.
QString system_style() {
    static const QString name = [] {
        const QString found = QApplication::style() ? QApplication::style()->name() : QString();
        const bool usable =
            !found.isEmpty() && found.compare(QStringLiteral("windows"), Qt::CaseInsensitive) != 0;
        return usable ? found : QStringLiteral("Fusion");
    }();
    return name;
}

QPalette dark_palette() {
    const QColor window(0x35, 0x35, 0x35), base(0x25, 0x25, 0x25), text(0xe8, 0xe8, 0xe8),
        disabled(0x80, 0x80, 0x80);
    QPalette palette(text, window, window.lighter(140), window.darker(160), window.darker(120),
                     text, text, base, window);
    palette.setColor(QPalette::AlternateBase, QColor(0x2d, 0x2d, 0x2d));
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::ToolTipBase, window.lighter(130));
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, disabled);
    palette.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, QColor(0x6c, 0xb4, 0xff));
    palette.setColor(QPalette::LinkVisited, QColor(0xb0, 0x8c, 0xff));
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(QPalette::Disabled, role, disabled);
    return palette;
}

// White on black with a yellow selection: every pair of text and ground,
// the disabled grey on black included, differs by 7:1 or more.
QPalette high_contrast_palette() {
    const QColor black(Qt::black), white(Qt::white), yellow(0xff, 0xff, 0x00),
        cyan(0x00, 0xff, 0xff);
    QPalette palette(white, black, white, white, white, white, white, black, black);
    for (const auto role : {QPalette::Button, QPalette::AlternateBase, QPalette::ToolTipBase})
        palette.setColor(role, black);
    palette.setColor(QPalette::ToolTipText, white);
    palette.setColor(QPalette::Highlight, yellow);
    palette.setColor(QPalette::HighlightedText, black);
    palette.setColor(QPalette::Link, cyan);
    palette.setColor(QPalette::LinkVisited, cyan);
    palette.setColor(QPalette::PlaceholderText, QColor(0xc0, 0xc0, 0xc0));
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(QPalette::Disabled, role, QColor(0xa0, 0xa0, 0xa0));
    return palette;
}

} // namespace

int nearest(int id) {
    switch (id) {
    case ID_VIEW_APPLOOK_SYSTEM:
    case ID_VIEW_APPLOOK_LIGHT:
    case ID_VIEW_APPLOOK_DARK:
    case ID_VIEW_APPLOOK_HIGH_CONTRAST: return id;
    default: break;
    }
    const auto old = std::ranges::find(old_looks, id, &old_look::id);
    return old != old_looks.end() ? old->now : default_look;
}

void apply(int id) {
    const QString desktop_style = system_style(); // taken before the first look replaces it
    const int look = nearest(id);
    const QString style_name =
        look == ID_VIEW_APPLOOK_SYSTEM ? desktop_style : QStringLiteral("Fusion");
    QStyle* style = QStyleFactory::create(style_name);
    if (!style) style = QStyleFactory::create(QStringLiteral("Fusion"));
    if (!style) return;
    QApplication::setStyle(style); // the application owns it from here
    switch (look) {
    case ID_VIEW_APPLOOK_LIGHT: QApplication::setPalette(style->standardPalette()); break;
    case ID_VIEW_APPLOOK_DARK: QApplication::setPalette(dark_palette()); break;
    case ID_VIEW_APPLOOK_HIGH_CONTRAST: QApplication::setPalette(high_contrast_palette()); break;
    default: QApplication::setPalette(QPalette()); // the desktop's palette
    }
}

int stored() {
    return nearest(QSettings().value(look_key, default_look).toInt());
}

void store(int id) {
    QSettings().setValue(look_key, nearest(id));
}

} // namespace app_looks
