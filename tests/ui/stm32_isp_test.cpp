// The STM32 programmer's dialog: its first state, the checks of Start in
// their order with their red lines, the size taken from an image however
// its path was entered, a job that runs on its thread and gives Start back
// when it ends, Close with a job running, the system's reason behind a port
// or a file that failed, and a write and a read through the simulated
// bootloader on a socat pty pair.

#include "isp/ui/isp_log_box.h"
#include "isp/ui/stm32_isp_dlg.h"
#include "platform/serial_line.h"
#include "platform/serial_port.h"
#include "session/ui/baudrate_combo_box.h"
#include "session/ui/com_port_combo_box.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <functional>
#include <memory>

namespace {

struct log_line {
    QString text; // without the time stamp
    QColor colour;
};

log_line last_line(CIspLogBox& log) {
    // The last block is the empty one after the final line end.
    const QTextBlock block = log.document()->findBlockByNumber(log.document()->blockCount() - 2);
    const QString text = block.text();
    return {text.mid(text.indexOf(QLatin1String("] ")) + 2),
            block.begin().fragment().charFormat().foreground().color()};
}

const QColor red(0x96, 0, 0);
const QColor green(0, 0x96, 0);

// A peer process that ends with the test, also when a check fails.
class peer_process : public QProcess {
  public:
    ~peer_process() override {
        kill();
        waitForFinished();
    }
};

void write_file(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Chooses `path` in the file dialog that "..." opens, as a user would.
void choose(CStm32ISPDlg& dialog, const QString& path) {
    QTimer::singleShot(0, [path] {
        auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(chooser);
        chooser->selectFile(path);
        QTest::keyClick(chooser, Qt::Key_Return);
    });
    dialog.browse_button().click();
}

} // namespace

class stm32_isp_test : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        // No COM port of this machine may answer.
        QVERIFY(appdata_.isValid());
        qputenv("APPDATA", appdata_.path().toUtf8());
    }

    void opens_ready_for_a_write() {
        CStm32ISPDlg dialog;
        const QString first = dialog.log().document()->firstBlock().text();
        QVERIFY(QRegularExpression(QStringLiteral("^\\[ {0,7}\\d{1,8}\\] "
                                                  "Make sure the chip is in ISP mode now!$"))
                    .match(first)
                    .hasMatch());
        QCOMPARE(last_line(dialog.log()).colour, QColor(Qt::black));
        QVERIFY(dialog.write_image().isChecked());
        QCOMPARE(dialog.base().text(), QStringLiteral("0x08000000"));
        QCOMPARE(dialog.offset().text(), QStringLiteral("0"));
        QCOMPARE(dialog.page_size().currentText(), QStringLiteral("1024"));
        QCOMPARE(dialog.page_size().count(), 2);
        QCOMPARE(dialog.baudrate().baudrate(), 115200u);
    }

    // Each row mends what the row before complained about.
    void start_checks_the_fields_in_order() {
        CStm32ISPDlg dialog;
        const QString image = appdata_.filePath(QStringLiteral("image.bin"));
        QFile::remove(image);
        const struct {
            std::function<void()> change;
            const char* complaint;
        } steps[] = {
            {[&] { dialog.com_port().setEditText(QString()); }, "Please select the COM port!"},
            {[&] {
                 dialog.com_port().setEditText(QStringLiteral("COM99"));
                 dialog.baudrate().setEditText(QString());
             },
             "Please select the baud rate!"},
            {[&] { dialog.baudrate().select_baudrate(115200); },
             "Please choose the image to program into the chip!"},
            {[&] { dialog.read_image().setChecked(true); },
             "Please choose a file to store the image read from the chip!"},
            {[&] {
                 dialog.write_image().setChecked(true);
                 dialog.image().setText(image);
                 dialog.base().clear();
             },
             "The flash Base is empty!"},
            {[&] {
                 dialog.base().setText(QStringLiteral("0x08000000"));
                 dialog.size().setText(QStringLiteral("0"));
             },
             "The program Size is zero!"},
            {[&] { dialog.size().setText(QStringLiteral("0x258")); },
             "Cannot open the specified file! (No such file or directory)"},
            {[&] { write_file(image, {}); }, "The specified file is empty!"},
            {[&] { write_file(image, QByteArray(599, 'x')); },
             "The specified file is shorter than the program size!"},
        };
        for (const auto& step : steps) {
            step.change();
            QVERIFY(!dialog.start());
            QCOMPARE(last_line(dialog.log()).text, QString::fromUtf8(step.complaint));
            QCOMPARE(last_line(dialog.log()).colour, red);
            QVERIFY(dialog.start_button().isEnabled());
        }
    }

    // The size is the image's, whichever way its path came in; Start then
    // gets past the size and launches the job.
    void the_size_follows_the_image_however_its_path_comes_in() {
        const QString image = appdata_.filePath(QStringLiteral("entered.bin"));
        write_file(image, QByteArray(602, 'x'));
        const struct {
            const char* way;
            std::function<void(CStm32ISPDlg&)> enter;
        } ways[] = {
            {"typed", [&](CStm32ISPDlg& dialog) { QTest::keyClicks(&dialog.image(), image); }},
            {"pasted",
             [&](CStm32ISPDlg& dialog) {
                 QApplication::clipboard()->setText(image);
                 QTest::keySequence(&dialog.image(), QKeySequence::Paste);
             }},
            {"chosen", [&](CStm32ISPDlg& dialog) { choose(dialog, image); }},
        };
        for (const auto& way : ways) {
            CStm32ISPDlg dialog;
            dialog.com_port().setEditText(QStringLiteral("COM99"));
            way.enter(dialog);
            QCOMPARE(dialog.image().text(), image);
            QCOMPARE(dialog.size().text(), QStringLiteral("602"));
            QVERIFY2(dialog.start(), way.way);
        }
    }

    // Size is the user's when reading. A path that names no file leaves it,
    // so that Start blames the file.
    void the_size_follows_only_a_file_to_write() {
        const QString image = appdata_.filePath(QStringLiteral("follow.bin"));
        write_file(image, QByteArray(602, 'x'));
        CStm32ISPDlg dialog;
        dialog.com_port().setEditText(QStringLiteral("COM99"));
        dialog.read_image().setChecked(true);
        dialog.size().setText(QStringLiteral("1024"));
        dialog.image().setText(image);
        QCOMPARE(dialog.size().text(), QStringLiteral("1024"));
        dialog.write_image().setChecked(true);
        QCOMPARE(dialog.size().text(), QStringLiteral("602"));

        QTest::keyClicks(&dialog.image(), QStringLiteral(".old"));
        QCOMPARE(dialog.size().text(), QStringLiteral("602"));
        QVERIFY(!dialog.start());
        QCOMPARE(last_line(dialog.log()).text,
                 QStringLiteral("Cannot open the specified file! (No such file or directory)"));

        // Chosen again after it grew, the same file gives its new length.
        dialog.image().setText(image);
        write_file(image, QByteArray(700, 'x'));
        choose(dialog, image);
        QCOMPARE(dialog.size().text(), QStringLiteral("700"));
    }

    // Without a device behind COM99 the job ends at once, on its own thread.
    void start_waits_for_the_job_to_end() {
        CStm32ISPDlg dialog;
        dialog.read_image().setChecked(true);
        dialog.com_port().setEditText(QStringLiteral("COM99"));
        dialog.image().setText(appdata_.filePath(QStringLiteral("read.bin")));
        dialog.size().setText(QStringLiteral("1024"));
        QVERIFY(dialog.start());
        QVERIFY(!dialog.start_button().isEnabled());
        QCOMPARE(last_line(dialog.log()).text, QStringLiteral("Starting to program..."));
        QCOMPARE(last_line(dialog.log()).colour, QColor(Qt::black));
        QTRY_VERIFY_WITH_TIMEOUT(dialog.start_button().isEnabled(), 5000);
        QCOMPARE(last_line(dialog.log()).text, QStringLiteral("Failed to open the COM port!"));
        QCOMPARE(last_line(dialog.log()).colour, red);
    }

    // Close closes as the window's own close does: the job runs on until
    // the dialog is gone, and the port is free once it is. Enter in a
    // field still means Start.
    void close_leaves_the_job_to_end_with_the_dialog() {
        const QString a = appdata_.filePath(QStringLiteral("silent_a"));
        const QString b = appdata_.filePath(QStringLiteral("silent_b"));
        peer_process socat; // nothing answers at the other end
        socat.start(QStringLiteral("socat"), {QStringLiteral("pty,raw,echo=0,link=") + a,
                                              QStringLiteral("pty,raw,echo=0,link=") + b});
        if (!socat.waitForStarted()) QSKIP("socat is not installed");
        QTRY_VERIFY(QFileInfo::exists(a) && QFileInfo::exists(b));
        QVERIFY(QDir(appdata_.path()).mkpath(QStringLiteral("comports")));
        QVERIFY(QFile::link(b, appdata_.filePath(QStringLiteral("comports/COM8"))));

        const struct {
            const char* way;
            std::function<void(CStm32ISPDlg&)> close;
        } ways[] = {
            {"Close",
             [](CStm32ISPDlg& dialog) {
                 QTest::mouseClick(&dialog.close_button(), Qt::LeftButton);
             }},
            {"the window's close", [](CStm32ISPDlg& dialog) { dialog.close(); }},
        };
        for (const auto& way : ways) {
            auto dialog = std::make_unique<CStm32ISPDlg>();
            dialog->show();
            dialog->read_image().setChecked(true);
            dialog->com_port().setEditText(QStringLiteral("COM8"));
            dialog->image().setText(appdata_.filePath(QStringLiteral("read.bin")));
            dialog->size().setText(QStringLiteral("1024"));
            QTest::keyClick(&dialog->size(), Qt::Key_Return); // Start, not Close
            QCOMPARE(last_line(dialog->log()).text, QStringLiteral("Starting to program..."));
            way.close(*dialog);
            QVERIFY2(!dialog->isVisible(), way.way);
            QCOMPARE(dialog->result(), int(QDialog::Rejected));
            QVERIFY(!dialog->start_button().isEnabled());
            dialog.reset();
            platform::serial_port port;
            QVERIFY2(port.open(b.toStdString(), platform::serial_line{}), port.error().c_str());
        }
    }

    // The red line ends with the system's reason, the device's path first.
    void a_port_that_cannot_be_opened_tells_why() {
        QVERIFY(QDir(appdata_.path()).mkpath(QStringLiteral("comports")));
        const struct {
            const char* port;
            QString device;
            const char* reason;
        } cases[] = {
            {"COM5", appdata_.filePath(QStringLiteral("unplugged")), "No such file or directory"},
            {"COM6", appdata_.filePath(QStringLiteral("plain_file")),
             "Inappropriate ioctl for device"},
        };
        write_file(cases[1].device, "not a terminal");
        for (const auto& c : cases) {
            const QString link = appdata_.filePath(QStringLiteral("comports/") + c.port);
            QVERIFY(QFile::link(c.device, link));
            CStm32ISPDlg dialog;
            dialog.read_image().setChecked(true);
            dialog.com_port().setEditText(QString::fromLatin1(c.port));
            dialog.image().setText(appdata_.filePath(QStringLiteral("read.bin")));
            dialog.size().setText(QStringLiteral("1024"));
            QVERIFY(dialog.start());
            QTRY_VERIFY_WITH_TIMEOUT(dialog.start_button().isEnabled(), 10000);
            QCOMPARE(last_line(dialog.log()).text,
                     QStringLiteral("Failed to open the COM port! (%1: %2)")
                         .arg(link, QString::fromLatin1(c.reason)));
            QCOMPARE(last_line(dialog.log()).colour, red);
        }
    }

    void writes_and_reads_back_through_a_simulated_chip() {
        const QString simulator =
            QCoreApplication::applicationDirPath() + QStringLiteral("/stm32_boot_sim");
        if (!QFileInfo::exists(simulator)) QSKIP("the bootloader simulator is not built");
        const QString a = appdata_.filePath(QStringLiteral("a"));
        const QString b = appdata_.filePath(QStringLiteral("b"));
        peer_process socat;
        socat.start(QStringLiteral("socat"), {QStringLiteral("pty,raw,echo=0,link=") + a,
                                              QStringLiteral("pty,raw,echo=0,link=") + b});
        if (!socat.waitForStarted()) QSKIP("socat is not installed");
        QTRY_VERIFY(QFileInfo::exists(a) && QFileInfo::exists(b));
        QVERIFY(QDir(appdata_.path()).mkpath(QStringLiteral("comports")));
        QVERIFY(QFile::link(b, appdata_.filePath(QStringLiteral("comports/COM7"))));
        const QStringList chip{QStringLiteral("--flash"),
                               appdata_.filePath(QStringLiteral("flash")), a};

        QByteArray bytes(1000, '\0');
        for (int i = 0; i < bytes.size(); ++i)
            bytes[i] = char(i * 13);
        const QString image = appdata_.filePath(QStringLiteral("written.bin"));
        write_file(image, bytes);
        peer_process writing_chip;
        writing_chip.start(simulator, chip);
        QVERIFY(writing_chip.waitForStarted());
        CStm32ISPDlg dialog;
        dialog.com_port().setEditText(QStringLiteral("COM7"));
        dialog.image().setText(image);
        QVERIFY(dialog.start());
        QTRY_VERIFY_WITH_TIMEOUT(dialog.start_button().isEnabled(), 10000);
        QCOMPARE(last_line(dialog.log()).text,
                 QStringLiteral("Finished programming STM32 successfully!"));
        QCOMPARE(last_line(dialog.log()).colour, green);
        writing_chip.kill();
        QVERIFY(writing_chip.waitForFinished());

        // The chip is reset between jobs; its flash stays.
        peer_process reading_chip;
        reading_chip.start(simulator, chip);
        QVERIFY(reading_chip.waitForStarted());
        const QString back = appdata_.filePath(QStringLiteral("back.bin"));
        write_file(back, "old");
        int questions = 0;
        dialog.set_overwrite_question([&] {
            ++questions;
            return true;
        });
        dialog.read_image().setChecked(true);
        dialog.image().setText(back);
        QVERIFY(dialog.start());
        QTRY_VERIFY_WITH_TIMEOUT(dialog.start_button().isEnabled(), 10000);
        QCOMPARE(last_line(dialog.log()).text,
                 QStringLiteral("Finished reading STM32 successfully!"));
        QCOMPARE(questions, 1);
        QFile file(back);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), bytes);
        reading_chip.kill();
        QVERIFY(reading_chip.waitForFinished());

        // A file that cannot be made is reported with the system's reason.
        peer_process chip_for_a_lost_file;
        chip_for_a_lost_file.start(simulator, chip);
        QVERIFY(chip_for_a_lost_file.waitForStarted());
        const QString lost = appdata_.filePath(QStringLiteral("no/such/folder.bin"));
        dialog.image().setText(lost);
        QVERIFY(dialog.start());
        QTRY_VERIFY_WITH_TIMEOUT(dialog.start_button().isEnabled(), 10000);
        QCOMPARE(
            last_line(dialog.log()).text,
            QStringLiteral("Failed to create file '%1'! (No such file or directory)").arg(lost));
    }

  private:
    QTemporaryDir appdata_;
};

QTEST_MAIN(stm32_isp_test)
#include "stm32_isp_test.moc"
