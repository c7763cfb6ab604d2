#include "terminal_print.h"

#include "app/ui/main_frame.h"
#include "terminal_commands.h"
#include "terminal_view.h"

#include <QImage>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace {

// The printer settings live as long as the frame.
class printer_holder final : public QObject {
  public:
    explicit printer_holder(QObject* frame) : QObject(frame) {}
    QPrinter printer{QPrinter::HighResolution};
};

QPrinter& frame_printer(CMainFrame& frame) {
    auto* holder = frame.findChild<printer_holder*>(QString(), Qt::FindDirectChildrenOnly);
    if (!holder) holder = new printer_holder(&frame);
    return holder->printer;
}

} // namespace

void print_screen(CTerminalView& view, QPrinter& printer) {
    view.refresh_now();
    const terminal_metrics& m = view.metrics();
    // The screen is painted at its own resolution by the same painter the
    // window uses, then scaled onto the page.
    const QSize size(2 * m.margin + view.view_cols() * m.char_width,
                     2 * m.margin + view.view_rows() * m.line_height);
    QImage image(size, QImage::Format_RGB32);
    image.fill(view.colors().background);
    {
        QPainter painter(&image);
        paint_rows(painter, view.painted_rows(), image.rect(), view.terminal_font(), m,
                   view.colors(), 1);
    }
    QPainter page(&printer);
    const QRect area = page.viewport();
    const QSize fitted = size.scaled(area.size(), Qt::KeepAspectRatio);
    page.drawImage(QRect(area.topLeft(), fitted), image);
}

void bind_print_commands(CMainFrame& frame) {
    frame.commands().bind(ID_FILE_PRINT, [&frame] {
        CTerminalView* view = active_terminal(frame);
        if (!view) return;
        QPrinter& printer = frame_printer(frame);
        QPrintDialog dialog(&printer, &frame);
        if (dialog.exec() == QDialog::Accepted) print_screen(*view, printer);
    });
    frame.commands().bind(ID_FILE_PRINT_PREVIEW, [&frame] {
        CTerminalView* view = active_terminal(frame);
        if (!view) return;
        QPrintPreviewDialog preview(&frame_printer(frame), &frame);
        QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                         [view](QPrinter* printer) { print_screen(*view, *printer); });
        preview.exec();
    });
    frame.commands().bind(ID_FILE_PRINT_SETUP, [&frame] {
        QPageSetupDialog dialog(&frame_printer(frame), &frame);
        dialog.exec();
    });
}
