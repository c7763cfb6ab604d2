// The STM32 programmer's dialog: its first state, the checks of Start in
// their order with their red lines, the file chooser's fields, a job that
// runs on its thread and gives Start back when it ends, the system's reason
// behind a port or a file that failed, and a write and a read through the
// simulated bootloader on a socat pty pair.

#include "isp/ui/isp_log_box.h"
#include "isp/ui/stm32_isp_dlg.h"
#include "session/ui/baudrate_combo_box.h"
#include "session/ui/com_port_combo_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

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
            {[&] { dialog.com_port().setEditText(QString()); }, "Please select your COM port!"},
            {[&] {
                 dialog.com_port().setEditText(QStringLiteral("COM99"));
                 dialog.baudrate().setEditText(QString());
             },
             "Please select your wanted baudrate!"},
            {[&] { dialog.baudrate().select_baudrate(115200); },
             "Please specify your Image to program on the chip!"},
            {[&] { dialog.read_image().setChecked(true); },
             "Please specify a file to store the Image from the chip!"},
            {[&] {
                 dialog.write_image().setChecked(true);
                 dialog.image().setText(image);
                 dialog.base().clear();
             },
             "Flash Base is empty!"},
            {[&] {
                 dialog.base().setText(QStringLiteral("0x08000000"));
                 dialog.size().setText(QStringLiteral("0"));
             },
             "Program size is zero!"},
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

    void the_chosen_file_sets_the_size_when_writing_only() {
        CStm32ISPDlg dialog;
        const QString image = appdata_.filePath(QStringLiteral("chosen.bin"));
        write_file(image, QByteArray(602, 'x'));
        dialog.use_file(image);
        QCOMPARE(dialog.image().text(), image);
        QCOMPARE(dialog.size().text(), QStringLiteral("602"));
        dialog.read_image().setChecked(true);
        dialog.use_file(image);
        QCOMPARE(dialog.size().text(), QStringLiteral("0"));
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
        QCOMPARE(last_line(dialog.log()).text, QStringLiteral("Start program..."));
        QCOMPARE(last_line(dialog.log()).colour, QColor(Qt::black));
        QTRY_VERIFY_WITH_TIMEOUT(dialog.start_button().isEnabled(), 5000);
        QCOMPARE(last_line(dialog.log()).text, QStringLiteral("Failed to open the COM port!"));
        QCOMPARE(last_line(dialog.log()).colour, red);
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
        dialog.use_file(image);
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
