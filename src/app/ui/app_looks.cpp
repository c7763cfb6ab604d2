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

enum class shade { light, dark, high_contrast };

// `window` 0 keeps the style's own palette.
struct look {
    int id;
    const char* style;
    QRgb window;
    QRgb highlight;
    shade kind = shade::light;
};

constexpr std::array<look, 12> looks{{
    {ID_VIEW_APPLOOK_WIN_2000, "Windows", 0xd4d0c8, 0x0a246a},
    {ID_VIEW_APPLOOK_OFF_XP, "Fusion", 0xf0efeb, 0x316ac5},
    {ID_VIEW_APPLOOK_WIN_XP, "Windows", 0xece9d8, 0x316ac5},
    {ID_VIEW_APPLOOK_OFF_2003, "Fusion", 0xdde9f8, 0x3d6ebf},
    {ID_VIEW_APPLOOK_VS_2005, "Fusion", 0xeeede5, 0x3169c6},
    {ID_VIEW_APPLOOK_VS_2008, "Fusion", 0, 0},
    {ID_VIEW_APPLOOK_OFF_2007_BLUE, "Fusion", 0xd5e4f2, 0x3399ff},
    {ID_VIEW_APPLOOK_OFF_2007_BLACK, "Fusion", 0x353535, 0x2a82da, shade::dark},
    {ID_VIEW_APPLOOK_OFF_2007_SILVER, "Fusion", 0xe5e8ed, 0x7f8ea8},
    {ID_VIEW_APPLOOK_OFF_2007_AQUA, "Fusion", 0xd9ecec, 0x3fa0b0},
    {ID_VIEW_APPLOOK_WINDOWS_7, "Fusion", 0xf0f0f0, 0x3399ff},
    {ID_VIEW_APPLOOK_HIGH_CONTRAST, "Fusion", 0x000000, 0xffff00, shade::high_contrast},
}};

const look& find_look(int id) {
    const auto found =
        std::find_if(looks.begin(), looks.end(), [id](const look& l) { return l.id == id; });
    return found != looks.end() ? *found : find_look(ID_VIEW_APPLOOK_OFF_2007_BLUE);
}

QPalette dark_palette(const look& l) {
    const QColor window(l.window);
    const QColor text(0xe8, 0xe8, 0xe8);
    QPalette palette(text, window, window.lighter(140), window.darker(160), window.darker(120),
                     text, text, QColor(0x25, 0x25, 0x25), window);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x80, 0x80, 0x80));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::ToolTipBase, window.lighter(130));
    palette.setColor(QPalette::ToolTipText, text);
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

QPalette palette_of(const look& l, const QStyle& style) {
    if (l.kind == shade::high_contrast) return high_contrast_palette();
    if (l.window == 0) return style.standardPalette();
    QPalette palette =
        l.kind == shade::dark ? dark_palette(l) : QPalette(QColor(l.window), QColor(l.window));
    palette.setColor(QPalette::Highlight, QColor(l.highlight));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    return palette;
}

} // namespace

void apply(int id) {
    const look& l = find_look(id);
    QStyle* style = QStyleFactory::create(QString::fromLatin1(l.style));
    if (!style) return;
    QApplication::setStyle(style); // the application owns it from here
    QApplication::setPalette(palette_of(l, *style));
}

int stored() {
    return QSettings().value(look_key, default_look).toInt();
}

void store(int id) {
    QSettings().setValue(look_key, id);
}

} // namespace app_looks
