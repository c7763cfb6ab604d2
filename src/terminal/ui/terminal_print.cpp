#include "terminal_print.h"

#include "base/ui/frame_commands.h"
#include "base/ui/session_frame.h"
#include "terminal_commands.h"
#include "terminal_view.h"

#include <QDir>
#include <QImage>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QSysInfo>
#include <memory>

namespace {

// The PDF file a page goes to when the machine has no printer: "<name>.pdf"
// in the user's documents folder, or home when there is none.
QString pdf_path(QString name) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
    return QDir(folder).filePath(name.replace(u'/', u'_') + QStringLiteral(".pdf"));
}

// The frame's one printer, made when first needed: asking the print system
// for its printers can take a while, which the program's start should not.
class print_setup {
  public:
    QPrinter& printer() {
        if (!printer_) printer_ = make_printer();
        return *printer_;
    }

    // A file is named after the session it shows, as a saved document is.
    QPrinter& printer_for(const CTerminalView& view) {
        QPrinter& chosen = printer();
        if (chosen.outputFormat() == QPrinter::PdfFormat)
            chosen.setOutputFileName(pdf_path(QString::fromStdString(view.host().name)));
        return chosen;
    }

  private:
    // Without a printer the dialogs would have nothing to print on, so the
    // page goes to a PDF file instead.
    static std::unique_ptr<QPrinter> make_printer() {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        if (QPrinterInfo::availablePrinters().isEmpty()) {
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(pdf_path(QSysInfo::machineHostName()));
        }
        return printer;
    }

    std::unique_ptr<QPrinter> printer_;
};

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

void bind_print_commands(session_frame& frame) {
    const auto setup = std::make_shared<print_setup>();
    frame.commands().bind(ID_FILE_PRINT, [&frame, setup] {
        CTerminalView* view = active_terminal(frame);
        if (!view) return;
        QPrinter& printer = setup->printer_for(*view);
        QPrintDialog dialog(&printer, &frame.dialog_parent());
        if (dialog.exec() == QDialog::Accepted) print_screen(*view, printer);
    });
    frame.commands().bind(ID_FILE_PRINT_PREVIEW, [&frame, setup] {
        CTerminalView* view = active_terminal(frame);
        if (!view) return;
        QPrintPreviewDialog preview(&setup->printer_for(*view), &frame.dialog_parent());
        QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                         [view](QPrinter* printer) { print_screen(*view, *printer); });
        preview.exec();
    });
    // Also without a tab: the page is set up before there is anything to print.
    frame.commands().bind(ID_FILE_PRINT_SETUP, [&frame, setup] {
        QPageSetupDialog dialog(&setup->printer(), &frame.dialog_parent());
        dialog.exec();
    });
}
