// Throughput of the file-transfer engines over a socat pty pair set to
// 115200 baud, each protocol both ways against lrzsz, beside lrzsz talking
// to itself over the same kind of line. One run, one table:
//   line_transfer_bench [KiB [PROTOCOL]]   (default 1024 KiB, every protocol)
// A pty moves bytes as fast as the processes on both ends take them,
// whatever its speed setting, so the figures compare the protocols'
// own costs (blocks, answers, escaping), not a real UART.

#include "platform/serial_line.h"
#include "platform/serial_port.h"
#include "support/child_process.h"
#include "support/temp_folder.h"
#include "transfer/make_transfer.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test_support::child_process;

namespace {

struct pty_pair {
    explicit pty_pair(const fs::path& folder)
        : a(folder / "a"), b(folder / "b"), socat({"socat", "pty,raw,echo=0,link=" + a.string(),
                                                   "pty,raw,echo=0,link=" + b.string()}) {
        test_support::wait_until([&] { return fs::exists(a) && fs::exists(b); });
    }
    fs::path a, b;
    child_process socat;
};

// Our engine on end "a", the lrzsz program `peer` on end "b"; seconds.
double run_ours(const fs::path& folder, transfer_request request,
                const std::vector<std::string>& peer, const fs::path& peer_folder) {
    pty_pair line(folder);
    platform::serial_port port;
    if (!port.open(line.a.string(), platform::serial_line{115200, 8, 0, 0})) return -1;
    const bool peer_first = !request.sending;
    std::unique_ptr<child_process> program;
    if (peer_first) {
        program = std::make_unique<child_process>(peer, fs::path{}, peer_folder, line.b);
        std::this_thread::sleep_for(300ms);
    }
    const auto engine = make_transfer(request);
    const auto start = std::chrono::steady_clock::now();
    engine->start(start);
    if (!peer_first)
        program = std::make_unique<child_process>(peer, fs::path{}, peer_folder, line.b);
    std::string pending;
    char buffer[8192];
    while (!engine->finished() || !pending.empty()) {
        const auto now = std::chrono::steady_clock::now();
        if (now - start > 600s) return -1;
        engine->tick(now);
        pending += engine->take_output();
        if (!pending.empty()) {
            const int written =
                port.write({pending.data(), std::min<std::size_t>(pending.size(), 4096)}, 1000ms);
            if (written < 0) return -1;
            pending.erase(0, static_cast<std::size_t>(written));
        }
        const int count = port.read(buffer);
        if (count > 0)
            engine->receive({buffer, static_cast<std::size_t>(count)}, now);
        else if (pending.empty())
            std::this_thread::sleep_for(100us);
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return engine->state() == transfer_state::done ? seconds : -1;
}

// lrzsz on both ends; seconds until the receiver has the whole file and
// one of the two has finished (after XMODEM's last EOT each may wait for
// the other for seconds).
double run_lrzsz(const fs::path& folder, const std::vector<std::string>& sender,
                 const std::vector<std::string>& receiver, const fs::path& source,
                 const fs::path& arrived, std::uintmax_t size) {
    pty_pair line(folder);
    fs::create_directories(arrived.parent_path());
    child_process rx(receiver, fs::path{}, arrived.parent_path(), line.b);
    std::this_thread::sleep_for(300ms);
    const auto start = std::chrono::steady_clock::now();
    child_process tx(sender, fs::path{}, source.parent_path(), line.a);
    const bool arrived_whole = test_support::wait_until(
        [&] {
            std::error_code ignored;
            return fs::file_size(arrived, ignored) >= size && (!tx.running() || !rx.running());
        },
        600s);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return arrived_whole ? seconds : -1;
}

void report(const char* protocol, const char* who, std::uintmax_t size, double seconds) {
    if (seconds < 0)
        std::printf("%-10s %-24s %10ju  failed\n", protocol, who, size);
    else
        std::printf("%-10s %-24s %10ju  %8.2f s  %9.1f KiB/s\n", protocol, who, size, seconds,
                    static_cast<double>(size) / 1024.0 / seconds);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    const std::uintmax_t size = (argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1024) * 1024;
    test_support::temp_folder folder("vantrel-bench");
    const fs::path out = folder.path() / "out", in = folder.path() / "in",
                   peer = folder.path() / "peer";
    fs::create_directories(out);
    std::string bytes(size, '\0');
    std::mt19937 random(1);
    for (char& c : bytes)
        c = static_cast<char>(random());
    std::ofstream(out / "f", std::ios::binary) << bytes;
    std::ofstream(folder.path() / "f", std::ios::binary) << bytes;

    struct row {
        const char* name;
        transfer_protocol protocol;
        std::vector<std::string> lrzsz_send, lrzsz_receive;
    };
    const row rows[] = {
        {"XMODEM", transfer_protocol::xmodem_crc, {"sx", "f"}, {"rx", "-c", "f"}},
        {"XMODEM-1K", transfer_protocol::xmodem_1k, {"sx", "-k", "f"}, {"rx", "-c", "f"}},
        {"YMODEM", transfer_protocol::ymodem, {"sb", "f"}, {"rb"}},
        {"ZMODEM", transfer_protocol::zmodem, {"sz", "f"}, {"rz"}},
    };
    std::printf("%-10s %-24s %10s  %10s  %15s\n", "protocol", "ends", "bytes", "time",
                "throughput");
    const std::string only = argc > 2 ? argv[2] : "";
    for (const row& r : rows) {
        if (!only.empty() && only != r.name) continue;
        const bool batch =
            r.protocol == transfer_protocol::ymodem || r.protocol == transfer_protocol::zmodem;
        fs::remove_all(peer);
        fs::create_directories(peer);
        report(r.name, "Vantrel -> lrzsz", size,
               run_ours(folder.path(), {r.protocol, true, {(out / "f").string()}, {}},
                        r.lrzsz_receive, peer));
        fs::remove_all(in);
        fs::create_directories(in);
        fs::copy_file(out / "f", peer / "f", fs::copy_options::overwrite_existing);
        report(r.name, "lrzsz -> Vantrel", size,
               run_ours(folder.path(),
                        {r.protocol, false, {}, batch ? in.string() : (in / "f").string()},
                        r.lrzsz_send, peer));
        fs::remove_all(in);
        report(r.name, "lrzsz -> lrzsz", size,
               run_lrzsz(folder.path(), r.lrzsz_send, r.lrzsz_receive, out / "f", in / "f", size));
    }
    return 0;
}
