// End-to-end throughput of a terminal tab: an echo session replays a
// capture into a real CTerminalView on a real display, from the start of
// the transport to the last byte interpreted and painted. Alongside it
// measures how long the event loop ever waited (a 10 ms probe timer) and
// the longest gap between two paints, so a fast but frozen window shows.
//
// With --direct a thread hands the file to the session in 8192-byte chunks
// exactly as the session worker does, but without the worker's wait for
// typed input between reads: that is the pace of the view and the core alone.
//
// usage: terminal_view_bench [--direct] CAPTURE [SCROLLBACK]

#include "session/echo.h"
#include "session/host_record.h"
#include "session/protocol.h"
#include "terminal/file_logger.h"
#include "terminal/receive_queue.h"
#include "terminal/ui/terminal_view.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTimer>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

long rss_kib() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            long value = 0;
            status >> value;
            return value;
        }
        status.ignore(1 << 12, '\n');
    }
    return -1;
}

class paint_watch final : public QObject {
  public:
    explicit paint_watch(QElapsedTimer& clock) : clock_(clock) {}
    qint64 longest_gap = 0;
    int paints = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            const qint64 now = clock_.elapsed();
            if (paints++ > 0) longest_gap = std::max(longest_gap, now - last_);
            last_ = now;
        }
        return false;
    }

  private:
    QElapsedTimer& clock_;
    qint64 last_ = 0;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const bool direct = argc > 1 && std::string(argv[1]) == "--direct";
    if (direct) {
        --argc;
        ++argv;
    }
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s CAPTURE [SCROLLBACK]\n", argv[0]);
        return 2;
    }
    host_record host = make_host_record();
    host.name = "bench";
    host.connection.kind = direct ? kind_telnet : kind_echo;
    host.connection.echo.file = argv[1];
    host.terminal.scrollback = argc > 2 ? std::atoi(argv[2]) : 1000;
    host.terminal.foreground = 0xC0C0C0;

    file_logger logger;
    const long rss_before = rss_kib();
    CTerminalView view(host, logger);
    view.resize(1000, 700);
    view.show();
    QElapsedTimer clock;
    paint_watch paints(clock);
    view.installEventFilter(&paints);

    qint64 probe_last = 0;
    qint64 worst_wait = 0;
    QTimer probe;
    probe.setInterval(10);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        worst_wait = std::max(worst_wait, now - probe_last - 10);
        probe_last = now;
    });

    qint64 seconds_ms = 0;
    std::atomic<bool> fed{false};
    std::thread feeder;
    QTimer done_check;
    done_check.setInterval(1);
    QObject::connect(&done_check, &QTimer::timeout, [&] {
        if (direct) {
            if (!fed) return;
        } else {
            const protocol* session = view.transport();
            const auto* replay =
                session ? dynamic_cast<const echo*>(&session->get_transport()) : nullptr;
            if (!replay || replay->replaying() || !view.connected()) return;
        }
        view.refresh_now();
        view.repaint();
        seconds_ms = clock.elapsed();
        done_check.stop();
        app.quit();
    });

    clock.start();
    probe.start();
    done_check.start();
    if (direct) {
        feeder = std::thread([&] {
            std::FILE* file = std::fopen(argv[1], "rb");
            std::vector<char> buffer(receive_queue::headroom + 8192);
            while (file) {
                const std::size_t n =
                    std::fread(buffer.data() + receive_queue::headroom, 1, 8192, file);
                if (n == 0) break;
                view.session().OnReceiveData(buffer.data() + receive_queue::headroom, n,
                                             receive_queue::headroom);
            }
            if (file) std::fclose(file);
            fed = true;
        });
    } else {
        view.start();
    }
    app.exec();
    if (feeder.joinable()) feeder.join();

    const double bytes = static_cast<double>(QFileInfo(QString::fromLocal8Bit(argv[1])).size());
    const double seconds = seconds_ms / 1000.0;
    std::printf("bytes %.0f\nseconds %.3f\nMB/s %.1f\n", bytes, seconds,
                bytes / 1e6 / std::max(seconds, 1e-3));
    std::printf("paints %d\nlongest_paint_gap_ms %lld\nworst_event_loop_wait_ms %lld\n",
                paints.paints, static_cast<long long>(paints.longest_gap),
                static_cast<long long>(worst_wait));
    std::printf("scrollback %d\nrss_kib %ld\nview_rss_kib %ld\n", host.terminal.scrollback,
                rss_kib(), rss_kib() - rss_before);
    return 0;
}
