// The Output pane: what the chat window sends and remembers, and the
// tracer's batching and trimming of log text written from other threads.

#include "app/ui/output/chat_window.h"
#include "app/ui/output/log_ctrl.h"
#include "base/ui/string_table.h"
#include "session/ui/tunnels_pane.h"
#include "terminal/send_queue.h"

#include <QAction>
#include <QLineEdit>
#include <QMainWindow>
#include <QTest>
#include <array>
#include <thread>
#include <vector>

namespace {

std::string drain(send_queue& queue) {
    std::string bytes;
    std::array<char, 128> buffer{};
    while (std::size_t count = queue.GetSendData(buffer, std::chrono::milliseconds(0)))
        bytes.append(buffer.data(), count);
    return bytes;
}

// A chat window in a frame, sending into `queue` while `terminal` is set.
struct chat_fixture {
    chat_fixture() {
        frame.setCentralWidget(window);
        frame.show();
        chat().setFocus();
    }
    CChatWindow& chat() { return *window; }
    void type(const QString& text) { QTest::keyClicks(&chat(), text); }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(&chat(), key, modifiers);
    }

    send_queue queue;
    bool terminal = true;
    QMainWindow frame;
    CChatWindow* window = new CChatWindow([this] {
        return terminal ? std::vector<send_queue*>{&queue} : std::vector<send_queue*>{};
    });
};

} // namespace

class output_wnd_test : public QObject {
    Q_OBJECT
  private slots:
    void enter_sends_one_line_and_remembers_it() {
        chat_fixture f;
        f.key(Qt::Key_Return); // an empty text sends a bare line end
        QCOMPARE(drain(f.queue), std::string("\n"));
        QVERIFY(f.chat().history().empty());

        f.type(QStringLiteral("first"));
        f.key(Qt::Key_Return, Qt::ControlModifier); // breaks the line, sends nothing
        f.type(QStringLiteral("second"));
        QCOMPARE(drain(f.queue), std::string());
        f.key(Qt::Key_Enter);
        QCOMPARE(drain(f.queue), std::string("first\nsecond\n"));
        QCOMPARE(f.chat().toPlainText(), QString());

        f.terminal = false; // without a terminal the text is still taken and kept
        f.type(QStringLiteral("lost"));
        f.key(Qt::Key_Return);
        QCOMPARE(f.chat().toPlainText(), QString());
        QCOMPARE(f.chat().history(), (std::vector<QString>{"first\nsecond", "lost"}));
    }

    void arrows_walk_through_the_history() {
        chat_fixture f;
        for (const char* text : {"A", "B"}) {
            f.type(QString::fromLatin1(text));
            f.key(Qt::Key_Return);
        }
        const QStringList expected{"B", "A", "A", "B", ""};
        const std::array keys{Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Down, Qt::Key_Down};
        for (std::size_t i = 0; i < keys.size(); ++i) {
            f.key(keys[i]);
            QCOMPARE(f.chat().toPlainText(), expected[static_cast<qsizetype>(i)]);
        }
        // Past the end Down moves the caret only.
        f.type(QStringLiteral("typed"));
        f.key(Qt::Key_Down);
        QCOMPARE(f.chat().toPlainText(), QStringLiteral("typed"));
        QCOMPARE(drain(f.queue), std::string("A\nB\n"));
    }

    // The frame's shortcut on Ctrl+V does not take the key from the chat window.
    void clipboard_keys_stay_with_the_chat_window() {
        chat_fixture f;
        int frame_pastes = 0;
        auto* paste = new QAction(&f.frame);
        paste->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
        QObject::connect(paste, &QAction::triggered, [&] { ++frame_pastes; });
        f.frame.addAction(paste);
        f.type(QStringLiteral("word"));
        f.chat().selectAll();
        f.key(Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(f.chat().toPlainText(), QString());
        f.key(Qt::Key_V, Qt::ControlModifier);
        f.key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(f.chat().toPlainText(), QStringLiteral("wordword"));
        QCOMPARE(frame_pastes, 0);
    }

    // The Send hex field sends its bytes as they are; text that is not hex,
    // or no tab to take it, sends nothing and says why beside the field.
    void send_hex_sends_exactly_the_bytes_or_nothing() {
        send_queue queue;
        bool terminal = true;
        QMainWindow frame;
        auto* pane = new CChatPane([&] {
            return terminal ? std::vector<send_queue*>{&queue} : std::vector<send_queue*>{};
        });
        frame.setCentralWidget(pane);
        frame.show();

        QTest::keyClicks(&pane->hex_field(), QStringLiteral("0D 0a:ff,00"));
        QTest::keyClick(&pane->hex_field(), Qt::Key_Return);
        QCOMPARE(drain(queue), std::string("\r\n\xff\0", 4));
        QVERIFY(pane->hex_error().isEmpty());
        QCOMPARE(pane->hex_field().text(), QStringLiteral("0D 0a:ff,00")); // kept to send again

        pane->hex_field().setText(QStringLiteral("0a zz"));
        QVERIFY(!pane->send_hex());
        QCOMPARE(drain(queue), std::string());
        QVERIFY(pane->hex_error().contains(QStringLiteral("zz")));

        terminal = false;
        pane->hex_field().setText(QStringLiteral("0a"));
        QVERIFY(!pane->send_hex());
        QVERIFY(!pane->hex_error().isEmpty());
    }

    // Writers on other threads only add to the pending text; the pane takes
    // it in one step and keeps the newest characters.
    void tracer_keeps_the_newest_text() {
        CLogCtrl tracer;
        tracer.append("old line\r\n");
        tracer.flush();
        QCOMPARE(tracer.toPlainText(), QStringLiteral("old line\n"));

        std::vector<std::thread> writers;
        for (char c : {'a', 'b', 'c'})
            writers.emplace_back([&tracer, c] {
                for (int i = 0; i < 100; ++i)
                    tracer.append(std::string(99, c) + "\n");
            });
        for (std::thread& writer : writers)
            writer.join();
        QCOMPARE(tracer.toPlainText(), QStringLiteral("old line\n")); // nothing before the flush
        tracer.flush();
        const QString text = tracer.toPlainText();
        QCOMPARE(text.size(), CLogCtrl::text_limit);
        QVERIFY(!text.contains(QStringLiteral("old")));
        // 102 whole lines of 100 characters, after the end of one more.
        QCOMPARE(text.count(QLatin1Char('\n')), 103);
        QCOMPARE(text.indexOf(QLatin1Char('\n')), 39);

        tracer.append("new\r\n"); // the oldest text makes room
        tracer.flush();
        QCOMPARE(tracer.toPlainText().size(), CLogCtrl::text_limit);
        QVERIFY(tracer.toPlainText().endsWith(QStringLiteral("\nnew\n")));
        QCOMPARE(tracer.toPlainText().left(10), text.mid(4, 10));
    }

    void tracer_flushes_once_a_second() {
        CLogCtrl tracer;
        tracer.append("tick\r\n");
        QVERIFY(QTest::qWaitFor([&] { return !tracer.toPlainText().isEmpty(); }, 2500));
        QCOMPARE(tracer.toPlainText(), QStringLiteral("tick\n"));
    }

    // The tunnels pane shows the board's rules as they are, failures with
    // their reason, and drops the rules of a session that ended.
    void tunnels_pane_follows_the_board() {
        tunnel_board board;
        CTunnelsPane pane(board);
        const auto listening = board.add(
            {"box", "-L 8080:db:5432", tunnel_status::state::listening, "", 2, 2048, 1 << 20});
        board.add({"box", "-D 1080", tunnel_status::state::failed, "Address already in use"});
        pane.show();
        QCOMPARE(pane.topLevelItemCount(), 2);
        const QTreeWidgetItem* first = pane.topLevelItem(0);
        QCOMPARE(first->text(1), QStringLiteral("-L 8080:db:5432"));
        QCOMPARE(first->text(2), tr_id(ids::tunnel_state_listening));
        QCOMPARE(first->text(3), QStringLiteral("2"));
        QCOMPARE(pane.topLevelItem(1)->text(2),
                 tr_format(ids::tunnel_state_failed, "Address already in use"));
        board.remove(listening);
        QTRY_COMPARE(pane.topLevelItemCount(), 1);
        QCOMPARE(pane.topLevelItem(0)->text(1), QStringLiteral("-D 1080"));
    }
};

QTEST_MAIN(output_wnd_test)
#include "output_wnd_test.moc"
