// The Quarkle configurator against simulated boards: a board found and
// loaded with its changed registers highlighted, a register and a bit
// written, the custom setting saved, exported and imported, a board
// unplugged and plugged in again, a dialog that finds no board, and the
// simulated board that VANTREL_QUARKLE_SIM puts on the program's own bus.

#include "base/ui/string_ids.h"
#include "quarkle/quarkle_family.h"
#include "quarkle/quarkle_simulator.h"
#include "quarkle/ui/quarkle_dlg.h"
#include "quarkle/ui/register_grid.h"

#include <QApplication>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>

namespace {

const quarkle_simulator::serial_number serial{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
const register_id phy3_control{0, 3, 0, 0};
const register_id phy4_control{0, 4, 0, 0}; // changed on a new simulated board

struct told {
    int caption, text;
    QMessageBox::Icon icon;
    bool operator==(const told&) const = default;
};

// Answers in the user's place and keeps what the dialog said.
struct user {
    std::vector<told> messages;
    bool confirm = true;
    QString file;

    quarkle_prompts prompts() {
        return {[this](int caption, int text, QMessageBox::Icon icon) {
                    messages.push_back({caption, text, icon});
                },
                [this] { return confirm; }, [this] { return file; }, [this] { return file; }};
    }
    told last() const { return messages.empty() ? told{} : messages.back(); }
};

void click_cell(CRegisterGrid& grid, const register_id& id) {
    QTableWidgetItem* cell = grid.cell(id);
    QVERIFY(cell);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualItemRect(cell).center());
}

// The controls that talk to a board: all enabled, or all disabled.
bool board_controls_enabled(CQuarkleDlg& dialog, bool enabled) {
    std::vector<QWidget*> controls{&dialog.reg_index(),    &dialog.reg_value(),
                                   &dialog.write_button(), &dialog.refresh_button(),
                                   &dialog.save_button(),  &dialog.import_button(),
                                   &dialog.export_button()};
    for (int n = 0; n < 16; ++n)
        controls.push_back(&dialog.bit(n));
    return std::ranges::all_of(
        controls, [&](const QWidget* control) { return control->isEnabled() == enabled; });
}

void write_file(const QString& path, const QByteArray& text) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

} // namespace

class quarkle_dlg_test : public QObject {
    Q_OBJECT
  private:
    // A dialog on `bus` with one loaded board.
    std::unique_ptr<CQuarkleDlg> open_dialog(user& answers) {
        auto dialog = std::make_unique<CQuarkleDlg>(bus_);
        dialog->set_prompts(answers.prompts());
        dialog->show();
        [&] { QTRY_COMPARE(dialog->device_list().count(), 1); }();
        return dialog;
    }

    simulated_bus bus_;

  private slots:
    void init() { bus_.plug(7, serial); }
    void cleanup() {
        bus_.unplug(7);
        qunsetenv("VANTREL_QUARKLE_SIM");
    }

    void loads_the_only_board_and_highlights_its_changes() {
        user answers;
        const auto dialog = open_dialog(answers);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Quarkle Manager"));
        QCOMPARE(dialog->device_list().currentRow(), 0);
        QCOMPARE(dialog->device_list().item(0)->text(), QStringLiteral("0102030405060708090A0B0C"));
        QCOMPARE(dialog->product().text(), QStringLiteral("Quarkle Switch Board"));
        QCOMPARE(dialog->manufacturer().text(), QStringLiteral("Quarkle"));
        QCOMPARE(dialog->hardware().text(), QStringLiteral("V1.2"));
        QCOMPARE(dialog->firmware().text(), QStringLiteral("V3.4"));

        CRegisterGrid& grid = dialog->grid();
        QCOMPARE(grid.horizontalHeaderItem(5)->text(), QStringLiteral("SW20"));
        QCOMPARE(grid.verticalHeaderItem(32)->text(), QStringLiteral("M7-60"));
        QCOMPARE(grid.cell(phy4_control)->text(), QStringLiteral("1140"));
        QCOMPARE(grid.cell(phy4_control)->background().color(), CRegisterGrid::highlight);
        QCOMPARE(grid.cell(phy3_control)->text(), QStringLiteral("3100"));
        QCOMPARE(grid.cell(phy3_control)->background().style(), Qt::NoBrush);
        QCOMPARE(grid.cell({0, 24, 0, 0})->text(), QStringLiteral("4000"));
        QVERIFY(!grid.cell({0, 2, 0, 30})); // PHY ports have no register 30
        QVERIFY(answers.messages.empty());
        QVERIFY(!dialog->board_status().isVisible());
        QVERIFY(board_controls_enabled(*dialog, true));
    }

    void writes_a_register_and_a_bit_and_reads_them_back() {
        user answers;
        const auto dialog = open_dialog(answers);
        click_cell(dialog->grid(), phy3_control);
        QCOMPARE(dialog->reg_index().text(), QStringLiteral("3-0-0"));
        QCOMPARE(dialog->reg_value().text(), QStringLiteral("3100"));
        QVERIFY(dialog->bit(8).isChecked() && dialog->bit(12).isChecked());
        QVERIFY(!dialog->bit(14).isChecked());

        QTest::mouseClick(&dialog->bit(14), Qt::LeftButton);
        QCOMPARE(bus_.board(7).value(phy3_control), 0x7100);
        QCOMPARE(dialog->reg_value().text(), QStringLiteral("7100"));
        QCOMPARE(dialog->grid().cell(phy3_control)->text(), QStringLiteral("7100"));
        QCOMPARE(dialog->grid().cell(phy3_control)->background().color(), CRegisterGrid::highlight);

        dialog->reg_index().setText(QStringLiteral("M6-7-60"));
        dialog->reg_value().setText(QStringLiteral("0002"));
        dialog->write_button().click();
        QCOMPARE(bus_.board(7).value({1, 6, 7, 60}), 0x0002);
        QCOMPARE(dialog->grid().cell({1, 6, 7, 60})->background().color(),
                 CRegisterGrid::highlight);

        // No valid index or value: nothing is written.
        for (const auto& [index, value] : {std::pair{"2-0", "1234"}, std::pair{"2-0-4", "12G4"}}) {
            dialog->reg_index().setText(QString::fromLatin1(index));
            dialog->reg_value().setText(QString::fromLatin1(value));
            dialog->write_button().click();
        }
        QCOMPARE(bus_.board(7).value({0, 2, 0, 4}), 0x0DE1);
        QVERIFY(answers.messages.empty());

        bus_.board(7).fail_next(3);
        dialog->reg_index().setText(QStringLiteral("2-0-4"));
        dialog->reg_value().setText(QStringLiteral("0C01"));
        dialog->write_button().click();
        QCOMPARE(answers.last(),
                 (told{ids::caption_error, ids::write_reg_failed, QMessageBox::Critical}));
        QCOMPARE(bus_.board(7).value({0, 2, 0, 4}), 0x0DE1);
    }

    void saves_exports_and_imports_the_changed_registers() {
        user answers;
        const auto dialog = open_dialog(answers);
        dialog->save_button().click();
        QCOMPARE(answers.last(),
                 (told{ids::caption_ok, ids::save_custom_done, QMessageBox::NoIcon}));
        const changed_list phy4_changed{{phy4_control, 0x1140}};
        QCOMPARE(bus_.board(7).custom_setting(), phy4_changed);

        QTemporaryDir folder;
        answers.file = folder.filePath(QStringLiteral("board.xml"));
        dialog->export_button().click();
        QCOMPARE(answers.last(),
                 (told{ids::caption_information, ids::export_done, QMessageBox::Information}));
        bus_.board(7).fail_next(4);
        dialog->import_button().click();
        QCOMPARE(answers.last(),
                 (told{ids::caption_error, ids::import_failed, QMessageBox::Critical}));
        dialog->import_button().click();
        QCOMPARE(answers.last(),
                 (told{ids::caption_ok, ids::import_done, QMessageBox::Information}));
        QCOMPARE(bus_.board(7).custom_setting(), phy4_changed);

        const QByteArray items = "<items type=\"changed\"/>";
        for (const auto& [text, message] :
             {std::pair{"<Quarkle xmlns=\"http://quarkle.example/other\">" + items + "</Quarkle>",
                        ids::unknown_file_format},
              std::pair{"<Quarkle xmlns=\"" + QByteArray(quarkle_namespace) + "\">" + items +
                            "</Quarkle>",
                        ids::empty_config_file}}) {
            write_file(answers.file, text);
            dialog->import_button().click();
            QCOMPARE(answers.last(), (told{ids::caption_error, message, QMessageBox::Critical}));
        }

        // Put back to its default, the board has nothing left to save.
        dialog->reg_index().setText(QStringLiteral("4-0-0"));
        dialog->reg_value().setText(QStringLiteral("3100"));
        dialog->write_button().click();
        answers.messages.clear();
        dialog->export_button().click();
        dialog->save_button().click();
        QCOMPARE(answers.messages,
                 (std::vector<told>(2, {ids::caption_information, ids::no_changes_found,
                                        QMessageBox::Information})));
    }

    void empties_on_unplug_and_loads_the_board_plugged_in_again() {
        user answers;
        const auto dialog = open_dialog(answers);
        // The scan runs every second; the rest is room for a busy machine.
        bus_.unplug(7);
        QTRY_COMPARE_WITH_TIMEOUT(dialog->device_list().count(), 0, 1500);

        bus_.plug(7, serial).set_value({0, 6, 0, 4}, 0x0C01);
        QTRY_COMPARE_WITH_TIMEOUT(dialog->device_list().count(), 1, 1500);
        QCOMPARE(dialog->device_list().currentRow(), 0);
        QCOMPARE(dialog->grid().cell({0, 6, 0, 4})->text(), QStringLiteral("0C01"));
        QCOMPARE(dialog->grid().cell({0, 6, 0, 4})->background().color(), CRegisterGrid::highlight);
    }

    void says_no_board_is_found_and_disables_the_board_controls() {
        simulated_bus empty;
        user answers;
        CQuarkleDlg dialog(empty);
        dialog.set_prompts(answers.prompts());
        dialog.show();
        QVERIFY(dialog.board_status().isVisible());
        QCOMPARE(dialog.board_status().text(), QStringLiteral("No board found"));
        QVERIFY(board_controls_enabled(dialog, false));
        QVERIFY(dialog.minimumSizeHint().width() <= dialog.width()); // the label still fits

        empty.plug(3, serial);
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.board_status().isVisible(), 10000);
        QVERIFY(board_controls_enabled(dialog, true));

        // A request that finds the board gone says so before the next scan.
        empty.unplug(3);
        dialog.reg_index().setText(QStringLiteral("3-0-0"));
        dialog.reg_value().setText(QStringLiteral("3100"));
        dialog.write_button().click();
        QCOMPARE(answers.last(),
                 (told{ids::caption_error, ids::write_reg_failed, QMessageBox::Critical}));
        QCoreApplication::processEvents();
        QVERIFY(dialog.board_status().isVisible());
        QVERIFY(board_controls_enabled(dialog, false));
    }

    // The dialog as the program runs it: on one simulated board, read
    // whole, when the variable is 1, and on the USB buses otherwise.
    void the_environment_puts_a_simulated_board_on_the_bus() {
        const struct {
            const char* value;
            QString serial, phy4;
        } cases[] = {
            {"1", QStringLiteral("53494D000000000000000001"), QStringLiteral("1140")},
            {"0", QString(), QString()},
        };
        for (const auto& c : cases) {
            qputenv("VANTREL_QUARKLE_SIM", c.value);
            QString serial, phy4;
            QTimer look;
            const QDeadlineTimer patience(5000);
            connect(&look, &QTimer::timeout, this, [&] {
                // Not up yet, or a refresh holds its progress dialog.
                auto* dialog = qobject_cast<CQuarkleDlg*>(QApplication::activeModalWidget());
                if (!dialog) return;
                dialog->scan(); // at least one, whatever its timer has done
                if (dialog->device_list().count() > 0) {
                    serial = dialog->device_list().item(0)->text();
                    if (const QTableWidgetItem* cell = dialog->grid().cell(phy4_control))
                        phy4 = cell->text();
                    // The board is listed before its registers have been read.
                    if (phy4.isEmpty() && !patience.hasExpired()) return;
                }
                dialog->reject();
            });
            look.start(10);
            run_quarkle_dlg(nullptr);
            QCOMPARE(serial, c.serial);
            QCOMPARE(phy4, c.phy4);
        }
    }
};

QTEST_MAIN(quarkle_dlg_test)
#include "quarkle_dlg_test.moc"
