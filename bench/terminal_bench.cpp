// Throughput of the terminal core against libvterm.
//
// Four generated 32 MiB streams (plain text, coloured text, full-screen
// cursor-addressed redraws, CJK text in UTF-8) are fed to an 80 x 25 screen
// with 1000 lines of scrollback in the 8192-byte chunks a session worker
// reads. At the end a table compares both engines with the speed-up we aim
// for on each stream.

#include "platform/code_page.h"
#include "terminal/terminal_session.h"

#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>
#include <vterm.h>

namespace {

constexpr std::size_t corpus_bytes = std::size_t{32} << 20;
constexpr std::size_t chunk_bytes = 8192;
constexpr std::size_t headroom = 128; // what the worker reserves in front of each read
constexpr int screen_rows = 25;
constexpr int screen_cols = 80;
constexpr int scrollback_lines = 1000;

// splitmix64: the same streams on every machine and standard library.
class prng {
  public:
    explicit prng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    unsigned below(unsigned n) { return static_cast<unsigned>(next() % n); }
    unsigned between(unsigned lo, unsigned hi) { return lo + below(hi - lo + 1); } // inclusive

  private:
    std::uint64_t state_;
};

// Appends lines from `line` until the stream is full; the last line is cut.
template <class LineFn> std::string fill(std::uint64_t seed, LineFn line) {
    prng rng(seed);
    std::string out;
    out.reserve(corpus_bytes + 4096);
    while (out.size() < corpus_bytes)
        line(rng, out);
    out.resize(corpus_bytes);
    return out;
}

void append_printable(prng& rng, std::string& out, unsigned count) {
    for (unsigned i = 0; i < count; ++i)
        out += static_cast<char>(rng.below(5) == 0 ? ' ' : 0x21 + rng.below(0x7E - 0x21 + 1));
}

std::string ascii_stream() {
    return fill(1, [](prng& rng, std::string& out) {
        append_printable(rng, out, rng.below(101));
        out += "\r\n";
    });
}

void append_sgr(prng& rng, std::string& out) {
    char buf[40];
    const char* ground = rng.below(2) ? "38" : "48";
    switch (rng.below(4)) {
    case 0: std::snprintf(buf, sizeof buf, "\x1b[0m"); break;
    case 1: {
        unsigned base = (rng.below(2) ? 30 : 90) + (ground[0] == '4' ? 10 : 0);
        std::snprintf(buf, sizeof buf, "\x1b[%u%sm", base + rng.below(8), rng.below(3) ? "" : ";1");
        break;
    }
    case 2: std::snprintf(buf, sizeof buf, "\x1b[%s;5;%um", ground, rng.below(256)); break;
    default:
        std::snprintf(buf, sizeof buf, "\x1b[%s;2;%u;%u;%um", ground, rng.below(256),
                      rng.below(256), rng.below(256));
    }
    out += buf;
}

std::string sgr_stream() {
    return fill(2, [](prng& rng, std::string& out) {
        for (unsigned n = rng.between(2, 8); n > 0; --n) {
            append_sgr(rng, out);
            append_printable(rng, out, rng.between(3, 10));
        }
        out += "\x1b[0m\r\n";
    });
}

// One refresh of a process monitor: every row addressed, rewritten and
// erased to its end, the header in reverse video.
std::string cursor_stream() {
    return fill(3, [](prng& rng, std::string& out) {
        char buf[160];
        for (int row = 1; row <= screen_rows; ++row) {
            int n = std::snprintf(buf, sizeof buf, "\x1b[%d;1H", row);
            out.append(buf, static_cast<std::size_t>(n));
            if (row == 1) {
                out += "\x1b[7m  PID USER      PR  NI    VIRT    RES  %CPU %MEM     TIME+ "
                       "COMMAND\x1b[27m";
            } else {
                n = std::snprintf(
                    buf, sizeof buf, "%5u %-8s %3u %3d %7u %6u %5.1f %4.1f %3u:%02u.%02u ",
                    rng.between(1, 99999), rng.below(2) ? "root" : "vantrel", rng.below(40),
                    static_cast<int>(rng.below(40)) - 20, rng.below(9999999), rng.below(999999),
                    rng.below(1000) / 10.0, rng.below(1000) / 10.0, rng.below(999), rng.below(60),
                    rng.below(100));
                out.append(buf, static_cast<std::size_t>(n));
                append_printable(rng, out, rng.below(16));
            }
            out += "\x1b[K";
        }
    });
}

void append_utf8(std::string& out, unsigned code_point) {
    out += static_cast<char>(0xE0 | (code_point >> 12));
    out += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code_point & 0x3F));
}

// Mostly ideographs, some ASCII; short enough that a double-width engine
// does not wrap either.
std::string utf8_stream() {
    return fill(4, [](prng& rng, std::string& out) {
        for (unsigned n = rng.between(20, 38); n > 0; --n) {
            if (rng.below(100) < 85)
                append_utf8(out, 0x4E00 + rng.below(0x5000));
            else
                append_printable(rng, out, 1);
        }
        out += "\r\n";
    });
}

struct stream_kind {
    const char* name;
    std::string (*make)();
    double target; // the speed-up over libvterm we aim for
};

const std::array<stream_kind, 4> kinds = {{
    {"ascii", ascii_stream, 10.0},
    {"sgr", sgr_stream, 8.0},
    {"utf8", utf8_stream, 6.0},
    {"cursor", cursor_stream, 4.0},
}};

// Each stream is made once, and only when a selected benchmark needs it.
const std::string& stream(std::size_t kind) {
    static std::array<std::unique_ptr<std::string>, kinds.size()> made;
    if (!made[kind]) made[kind] = std::make_unique<std::string>(kinds[kind].make());
    return *made[kind];
}

// Every chunk gets its own writable headroom: the parser may place a carried
// sequence there, which would overwrite the previous chunk's tail if chunks
// were fed from one contiguous buffer.
struct chunked_stream {
    std::vector<char> storage;
    std::vector<std::pair<std::size_t, std::size_t>> chunks; // data offset, length
};

chunked_stream split(const std::string& data) {
    chunked_stream c;
    const std::size_t count = (data.size() + chunk_bytes - 1) / chunk_bytes;
    c.storage.resize(count * (headroom + chunk_bytes));
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t from = i * chunk_bytes;
        const std::size_t length = std::min(chunk_bytes, data.size() - from);
        const std::size_t at = i * (headroom + chunk_bytes) + headroom;
        std::copy_n(data.data() + from, length, c.storage.data() + at);
        c.chunks.emplace_back(at, length);
    }
    return c;
}

void bench_vantrel(benchmark::State& state, std::size_t kind) {
    const std::size_t bytes = stream(kind).size();
    chunked_stream input = split(stream(kind));
    terminal_session session(nullptr, platform::cp_utf8);
    session.resize(screen_rows, screen_cols);
    session.set_scrollback(scrollback_lines + screen_rows);
    for (auto _ : state) {
        for (const auto& [at, length] : input.chunks)
            session.ProcessData(input.storage.data() + at, length, headroom);
    }
    screen_snapshot end;
    session.snapshot(screen_snapshot::screen_top, screen_rows, end);
    benchmark::DoNotOptimize(end.cursor_col);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

// What an embedder keeps of the lines that scroll off: a ring of copies.
struct scrollback_ring {
    std::vector<VTermScreenCell> cells =
        std::vector<VTermScreenCell>(scrollback_lines * screen_cols);
    int next = 0;

    static int push_line(int cols, const VTermScreenCell* line, void* user) {
        auto& ring = *static_cast<scrollback_ring*>(user);
        const int kept = std::min(cols, screen_cols);
        auto* slot = ring.cells.data() + static_cast<std::size_t>(ring.next) * screen_cols;
        std::copy_n(line, kept, slot);
        std::fill(slot + kept, slot + screen_cols, VTermScreenCell{});
        ring.next = (ring.next + 1) % scrollback_lines;
        return 1;
    }
};

void bench_libvterm(benchmark::State& state, std::size_t kind) {
    const std::string& data = stream(kind);
    std::unique_ptr<VTerm, decltype(&vterm_free)> vt(vterm_new(screen_rows, screen_cols),
                                                     vterm_free);
    vterm_set_utf8(vt.get(), 1);
    VTermScreen* screen = vterm_obtain_screen(vt.get());
    static const VTermScreenCallbacks callbacks = {
        .damage = nullptr,
        .moverect = nullptr,
        .movecursor = nullptr,
        .settermprop = nullptr,
        .bell = nullptr,
        .resize = nullptr,
        .sb_pushline = scrollback_ring::push_line,
        .sb_popline = nullptr,
    };
    auto ring = std::make_unique<scrollback_ring>();
    vterm_screen_set_callbacks(screen, &callbacks, ring.get());
    vterm_screen_reset(screen, 1);
    for (auto _ : state) {
        for (std::size_t at = 0; at < data.size(); at += chunk_bytes)
            vterm_input_write(vt.get(), data.data() + at, std::min(chunk_bytes, data.size() - at));
    }
    benchmark::DoNotOptimize(ring->next);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * data.size()));
}

// The console output as usual, and the rates kept for the closing table.
class table_reporter : public benchmark::ConsoleReporter {
  public:
    table_reporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

    std::map<std::string, double> mib_per_second;

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred ||
                (run.run_type == Run::RT_Aggregate && run.aggregate_name != "mean"))
                continue;
            auto rate = run.counters.find("bytes_per_second");
            if (rate != run.counters.end())
                mib_per_second[run.run_name.function_name] = rate->second.value / (1024.0 * 1024.0);
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

void print_table(const std::map<std::string, double>& rates) {
    std::printf("\n%-8s %14s %14s %8s %8s  %s\n", "stream", "Vantrel MiB/s", "libvterm MiB/s",
                "ratio", "target", "result");
    for (const stream_kind& k : kinds) {
        auto ours = rates.find(std::string("vantrel/") + k.name);
        auto theirs = rates.find(std::string("libvterm/") + k.name);
        if (ours == rates.end() || theirs == rates.end()) continue;
        const double ratio = ours->second / theirs->second;
        std::printf("%-8s %14.1f %14.1f %7.2fx %7.0fx  %s\n", k.name, ours->second, theirs->second,
                    ratio, k.target, ratio >= k.target ? "PASS" : "BELOW");
    }
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    for (std::size_t kind = 0; kind < kinds.size(); ++kind) {
        const std::string name = kinds[kind].name;
        benchmark::RegisterBenchmark(("vantrel/" + name).c_str(), bench_vantrel, kind)
            ->Unit(benchmark::kMillisecond)
            ->MinTime(2.0);
        benchmark::RegisterBenchmark(("libvterm/" + name).c_str(), bench_libvterm, kind)
            ->Unit(benchmark::kMillisecond)
            ->MinTime(2.0);
    }
    table_reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    print_table(reporter.mib_per_second);
    benchmark::Shutdown();
    return 0;
}
