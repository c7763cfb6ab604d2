// The window side of the numbered messages: posts arrive as events on the
// window's thread, sends wait for the window's answer, and a window that
// closes, or a sender's stop token, lets a waiting sender go at once.

#include "base/ui/window_target.h"

#include <QTest>
#include <QThread>
#include <chrono>
#include <future>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace {

struct received {
    unsigned msg;
    std::uintptr_t wparam;
    std::intptr_t lparam;
    QThread* thread;
};

// Records what it is told and answers wparam + lparam.
class recording_window : public QObject {
  public:
    bool event(QEvent* event) override { return target.deliver(event) || QObject::event(event); }

    std::vector<received> log;
    window_target target{*this, [this](unsigned msg, std::uintptr_t wparam, std::intptr_t lparam) {
                             log.push_back({msg, wparam, lparam, QThread::currentThread()});
                             return static_cast<std::intptr_t>(wparam) + lparam;
                         }};
};

} // namespace

class window_target_test : public QObject {
    Q_OBJECT
  private slots:
    void posts_arrive_in_order_on_the_window_thread();
    void a_worker_send_waits_for_the_window_answer();
    void a_send_on_the_window_thread_is_a_direct_call();
    void closing_releases_a_blocked_sender_and_drops_the_rest();
    void a_stop_token_abandons_a_send_and_its_message();
    void a_handler_in_its_own_event_loop_learns_its_sender_left();
};

void window_target_test::posts_arrive_in_order_on_the_window_thread() {
    recording_window window;
    std::thread([&] {
        for (unsigned msg : {0x593u, 0x5F4u, 0x52Cu})
            window.target.post(msg, msg + 1, -1);
    }).join();
    QVERIFY(window.log.empty()); // nothing is handled before the event loop runs

    QTRY_COMPARE(window.log.size(), std::size_t{3});
    for (std::size_t i = 0; i < 3; ++i) {
        const unsigned expected = std::vector<unsigned>{0x593, 0x5F4, 0x52C}[i];
        QCOMPARE(window.log[i].msg, expected);
        QCOMPARE(window.log[i].wparam, std::uintptr_t{expected + 1});
        QCOMPARE(window.log[i].lparam, std::intptr_t{-1});
        QCOMPARE(window.log[i].thread, QThread::currentThread());
    }
}

void window_target_test::a_worker_send_waits_for_the_window_answer() {
    recording_window window;
    auto answer = std::async(std::launch::async, [&] { return window.target.send(0x5F4, 40, 2); });
    QCOMPARE(answer.wait_for(100ms), std::future_status::timeout);

    QTRY_VERIFY(answer.wait_for(0ms) == std::future_status::ready);
    QCOMPARE(answer.get(), std::intptr_t{42});
    QCOMPARE(window.log.size(), std::size_t{1});
    QCOMPARE(window.log[0].thread, QThread::currentThread());
}

void window_target_test::a_send_on_the_window_thread_is_a_direct_call() {
    recording_window window;
    QCOMPARE(window.target.send(0x590, 3, 4), std::intptr_t{7});
    QCOMPARE(window.log.size(), std::size_t{1});
}

// The window's thread closes the target and then waits for the worker, as a
// view does when it stops its transport; it never gets back to its event loop
// before the worker has ended.
void window_target_test::closing_releases_a_blocked_sender_and_drops_the_rest() {
    recording_window window;
    auto answer = std::async(std::launch::async, [&] { return window.target.send(0x5F4, 1, 1); });
    QCOMPARE(answer.wait_for(100ms), std::future_status::timeout);

    window.target.close();
    QCOMPARE(answer.wait_for(5s), std::future_status::ready);
    QCOMPARE(answer.get(), std::intptr_t{0});

    std::intptr_t late_answer = -1;
    std::thread([&] {
        late_answer = window.target.send(0x5F4, 1, 1);
        window.target.post(0x593, 2, 0);
    }).join();
    QCOMPARE(late_answer, std::intptr_t{0});
    QCOMPARE(window.target.send(0x590, 1, 1), std::intptr_t{0});
    QCoreApplication::processEvents();
    QVERIFY(window.log.empty());
}

// The window's thread stops the worker that is waiting for it, as Disconnect
// does; the message it leaves behind points into the worker's stack, so it
// must never be handled.
void window_target_test::a_stop_token_abandons_a_send_and_its_message() {
    recording_window window;
    std::stop_source stop;
    auto answer = std::async(std::launch::async,
                             [&] { return window.target.send(0x590, 1, 1, stop.get_token()); });
    QCOMPARE(answer.wait_for(100ms), std::future_status::timeout);

    stop.request_stop();
    QCOMPARE(answer.wait_for(5s), std::future_status::ready);
    QCOMPARE(answer.get(), std::intptr_t{0});
    QCoreApplication::processEvents();
    QVERIFY(window.log.empty());
    QVERIFY(!window.target.closed());
    QCOMPARE(window.target.send(0x590, 3, 4), std::intptr_t{7}); // the window still answers
    QCOMPARE(window.target.send(0x590, 3, 4, stop.get_token()), std::intptr_t{0});
}

// A dialog answering a sent message runs its own event loop; if the sender
// is abandoned meanwhile, the handler sees it when the dialog returns.
void window_target_test::a_handler_in_its_own_event_loop_learns_its_sender_left() {
    std::stop_source stop;
    bool abandoned_before = true;
    bool abandoned_after = false;
    window_target* target = nullptr;
    struct forwarder : QObject {
        window_target* target = nullptr;
        bool event(QEvent* event) override {
            return target->deliver(event) || QObject::event(event);
        }
    } receiver;
    window_target answering(receiver, [&](unsigned, std::uintptr_t, std::intptr_t) {
        abandoned_before = target->answer_abandoned();
        stop.request_stop(); // the user stopped the session while the dialog was up
        abandoned_after = QTest::qWaitFor([&] { return target->answer_abandoned(); }, 5000);
        return std::intptr_t{1};
    });
    target = &answering;
    receiver.target = &answering;
    auto answer = std::async(std::launch::async,
                             [&] { return answering.send(0x591, 0, 0, stop.get_token()); });
    QTRY_VERIFY_WITH_TIMEOUT(abandoned_after, 5000);
    QCOMPARE(answer.get(), std::intptr_t{0});
    QVERIFY(!abandoned_before);
    QVERIFY(!answering.answer_abandoned()); // nothing is being answered any more
}

QTEST_GUILESS_MAIN(window_target_test)
#include "window_target_test.moc"
