// The five serial selectors: what they list, what selecting a value shows
// and what they read back, including ports and speeds that are not listed.

#include "session/ui/baudrate_combo_box.h"
#include "session/ui/com_port_combo_box.h"
#include "session/ui/serial_line_combo_boxes.h"

#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <filesystem>

class serial_selectors_test : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void com_port_lists_linked_ports_and_reads_numbers_back();
    void com_port_lists_anew_at_every_drop_down();
    void com_port_takes_a_typed_device_path();
    void baudrate_reads_listed_and_typed_speeds();
    void fixed_choices_select_by_value_data();
    void fixed_choices_select_by_value();

  private:
    void link(unsigned number, const char* target);
    QTemporaryDir appdata_;
};

// Every COM port the test knows of is a link in a config folder of its own.
void serial_selectors_test::initTestCase() {
    QVERIFY(appdata_.isValid());
    qputenv("APPDATA", appdata_.path().toUtf8());
    std::filesystem::create_directory(appdata_.filePath("comports").toStdString());
}

void serial_selectors_test::link(unsigned number, const char* target) {
    const QString name = QStringLiteral("comports/COM%1").arg(number);
    std::filesystem::create_symlink(target, appdata_.filePath(name).toStdString());
}

void serial_selectors_test::com_port_lists_linked_ports_and_reads_numbers_back() {
    link(140, "/dev/null");
    CComPortComboBox box;
    QVERIFY(box.isEditable());
    QVERIFY(box.findText("COM140 /dev/null") >= 0);

    box.select_port(140);
    QCOMPARE(box.currentText(), QString("COM140 /dev/null"));
    QCOMPARE(box.port(), 140u);
    box.select_port(14); // not listed, and a prefix of 140: shown as typed text
    QCOMPARE(box.currentText(), QString("COM14"));
    QCOMPARE(box.port(), 14u);
    box.select_port(0);
    QCOMPARE(box.currentText(), QString());
    QCOMPARE(box.port(), 0u);
    box.setEditText("ttyS0");
    QCOMPARE(box.port(), 0u);
    QCOMPARE(box.device(), std::string()); // a device is typed as its path
}

// A typed device path is kept as typed, also through a new list.
void serial_selectors_test::com_port_takes_a_typed_device_path() {
    CComPortComboBox box;
    box.setEditText(" /dev/serial/by-id/usb-board-if00 ");
    QCOMPARE(box.port(), 0u);
    QCOMPARE(box.device(), std::string("/dev/serial/by-id/usb-board-if00"));
    box.showPopup();
    box.hidePopup();
    QCOMPARE(box.device(), std::string("/dev/serial/by-id/usb-board-if00"));
    box.select_port(140);
    QCOMPARE(box.device(), std::string());
}

void serial_selectors_test::com_port_lists_anew_at_every_drop_down() {
    CComPortComboBox box;
    box.select_port(140);
    QVERIFY(box.findText("COM141 /dev/zero") < 0);
    link(141, "/dev/zero");
    box.showPopup();
    box.hidePopup();
    QVERIFY(box.findText("COM141 /dev/zero") >= 0);
    QCOMPARE(box.port(), 140u); // the choice survives the new list
}

void serial_selectors_test::baudrate_reads_listed_and_typed_speeds() {
    CBaudrateComboBox box;
    QVERIFY(box.isEditable());
    QCOMPARE(box.count(), 16);
    QCOMPARE(box.itemText(0), QString("110"));
    QCOMPARE(box.itemText(13), QString("380400"));
    QCOMPARE(box.itemText(15), QString("921600"));

    box.select_baudrate(115200);
    QCOMPARE(box.currentIndex(), box.findText("115200"));
    QCOMPARE(box.baudrate(), 115200u);
    box.select_baudrate(250000);
    QCOMPARE(box.currentText(), QString("250000"));
    QCOMPARE(box.baudrate(), 250000u);
    box.setEditText("fast");
    QCOMPARE(box.baudrate(), 0u);
    box.setEditText("");
    QCOMPARE(box.baudrate(), 0u);
}

void serial_selectors_test::fixed_choices_select_by_value_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<int>>("values");
    QTest::newRow("data bits") << "databits" << QStringList{"5", "6", "7", "8"}
                               << QList<int>{5, 6, 7, 8};
    QTest::newRow("parity") << "parity" << QStringList{"None", "Odd", "Even", "Mark", "Space"}
                            << QList<int>{0, 1, 2, 3, 4};
    QTest::newRow("stop bits") << "stopbits" << QStringList{"1", "1.5", "2"} << QList<int>{0, 1, 2};
}

void serial_selectors_test::fixed_choices_select_by_value() {
    QFETCH(QString, kind);
    QFETCH(QStringList, texts);
    QFETCH(QList<int>, values);
    std::unique_ptr<CValueComboBox> box;
    if (kind == "databits") box = std::make_unique<CDatabitsComboBox>();
    if (kind == "parity") box = std::make_unique<CParityComboBox>();
    if (kind == "stopbits") box = std::make_unique<CStopbitsComboBox>();
    QVERIFY(!box->isEditable());
    QCOMPARE(box->count(), texts.size());
    for (int i = 0; i < texts.size(); ++i) {
        box->select_value(values[i]);
        QCOMPARE(box->currentText(), texts[i]);
        QCOMPARE(box->value(), values[i]);
    }
    box->select_value(9); // no such value: nothing is selected
    QCOMPARE(box->currentIndex(), -1);
    QCOMPARE(box->value(), -1);
}

QTEST_MAIN(serial_selectors_test)
#include "serial_selectors_test.moc"
