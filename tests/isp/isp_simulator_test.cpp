// The programming job against a simulated bootloader on a socat pty pair
// (tests/fixtures/stm32_boot_sim.cpp): write with page and global erase,
// verify, read back, read-out protection, a refusing and a silent chip.
// stm32flash, a programmer written elsewhere, first checks the simulator.

#include "isp/isp_job.h"
#include "isp/isp_log.h"
#include "isp/isp_worker.h"
#include "platform/message_target.h"
#include "platform/messages.h"
#include "support/child_process.h"
#include "support/temp_folder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace fs = std::filesystem;
using test_support::wait_until;

namespace {

// Matches the COM7 link SetUp creates; job() puts it in every job, and port 8 has no link.
constexpr unsigned com_port = 7;
// Expected log values are this base plus a block's offset; with offset 0x200 a 600-byte image's
// third block logs 0x08000200.
constexpr std::uint32_t flash = 0x08000000;

// One recorded log line: colour from wparam, text and value from the isp_log_line; the defaulted
// == lets whole logs be compared at once.
struct entry {
    isp_colour colour;
    isp_text text;
    std::uint32_t value = 0;
    bool operator==(const entry&) const = default;
};

// gtest prints entries through this in failure messages, with the value in hex.
void PrintTo(const entry& e, std::ostream* out) {
    *out << "{colour " << e.colour << ", text " << static_cast<int>(e.text) << ", value 0x"
         << std::hex << e.value << std::dec << '}';
}

// Builders for expected entries; value defaults to 0, and green entries always carry 0.
entry normal(isp_text text, std::uint32_t value = 0) {
    return {isp_normal, text, value};
}
entry red(isp_text text, std::uint32_t value = 0) {
    return {isp_red, text, value};
}
entry green(isp_text text) {
    return {isp_green, text, 0};
}

// The dialog's part: keeps the log, answers the overwrite question as told.
class log_recorder final : public message_target {
  public:
    // Counts WM_ISP_DONE; run_log expects exactly one per job.
    void post(unsigned msg, std::uintptr_t, std::intptr_t) override { done += msg == WM_ISP_DONE; }
    std::intptr_t send(unsigned msg, std::uintptr_t wparam, std::intptr_t lparam,
                       std::stop_token) override {
        // The stored answer goes back to the worker: 0 refuses the overwrite, 1 accepts it, as the
        // read test shows.
        if (msg == WM_ISP_OVERWRITE) {
            ++questions;
            return overwrite;
        }
        if (msg == WM_ISP_LOG) {
            // lparam is read as an isp_log_line, and its text and value are copied at once into
            // lines.
            const auto& line = *reinterpret_cast<const isp_log_line*>(lparam);
            lines.push_back({static_cast<isp_colour>(wparam), line.text, line.value});
        }
        return 0;
    }

    std::vector<entry> lines;
    int done = 0;
    int questions = 0;
    std::intptr_t overwrite = 0;
};

// i * 7 alone repeats every 256 bytes; adding i / 251 breaks that, so byte 256 is 1 where byte 0
// is 0, and a block written at the wrong 256-byte offset does not match.
std::vector<std::uint8_t> pattern(std::size_t size) {
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 7 + i / 251);
    return bytes;
}

// A missing file reads as an empty vector, because a failed stream gives equal iterators.
std::vector<std::uint8_t> file_bytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The temporary stream closes at the end of the statement, so the file is complete before anything
// reads it.
void write_file(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// A socat pty pair: the simulator holds end "a", COM7 (and stm32flash) end "b".
class SimulatedChip : public testing::Test {
  protected:
    // socat links the two ptys; the test is skipped without socat, waits for both links, then
    // names end b COM7 under comports in the temporary folder.
    void SetUp() override {
        const fs::path a = folder() / "a";
        line_ = folder() / "b";
        socat_ = std::make_unique<test_support::child_process>(std::vector<std::string>{
            "socat", "pty,raw,echo=0,link=" + a.string(), "pty,raw,echo=0,link=" + line_.string()});
        if (!socat_->started()) GTEST_SKIP() << "socat is not installed";
        ASSERT_TRUE(wait_until([&] { return fs::exists(a) && fs::exists(line_); }))
            << "socat made no pty pair";
        fs::create_directory(folder() / "comports");
        fs::create_symlink(line_, folder() / "comports" / ("COM" + std::to_string(com_port)));
    }

    // The chip, fresh from reset; without it the line stays silent. Its
    // flash outlives the resets.
    void start_chip(std::vector<std::string> options = {}) {
        // The previous simulator ends before a new one opens end a; the flash file stays in the
        // folder, so data written by one run is read by the next.
        chip_.reset();
        std::vector<std::string> argv{std::string(VANTREL_BIN_DIR) + "/stm32_boot_sim", "--flash",
                                      (folder() / "flash").string(), "--trace",
                                      trace_path().string()};
        // Extra options such as --protected go before the pty path, which must come last.
        argv.insert(argv.end(), options.begin(), options.end());
        argv.push_back((folder() / "a").string());
        chip_ = std::make_unique<test_support::child_process>(argv);
        ASSERT_TRUE(chip_->started());
    }

    // A write job carries pattern(size); a read job gets a zero-filled buffer of the same size and
    // writes image.bin.
    isp_job job(bool write_mode, std::uint32_t size) const {
        isp_job j;
        j.write_mode = write_mode;
        j.com_port = com_port;
        j.size = size;
        j.image = (folder() / "image.bin").string();
        j.data = write_mode ? pattern(size) : std::vector<std::uint8_t>(size);
        return j;
    }

    // Runs the job to its end and hands over its log.
    std::vector<entry> run_log(isp_job j) {
        // isp_worker runs on this thread and returns when the job ends; the flag is never cleared.
        const std::atomic<bool> running{true};
        isp_worker(j, window_, running);
        EXPECT_EQ(window_.done, 1);
        // window_ becomes a fresh recorder, clearing done, questions and overwrite, so a test must
        // set overwrite again before each run.
        std::vector<entry> lines = std::move(window_.lines);
        window_ = log_recorder{};
        return lines;
    }

    // The simulator's lines that start with `command`, without the data of writes.
    std::vector<std::string> trace(const std::string& command) const {
        std::ifstream file(trace_path());
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);)
            if (line.starts_with(command))
                lines.push_back(line.starts_with("write") ? line.substr(0, line.rfind(' ')) : line);
        return lines;
    }
    // The data of the last write.
    std::string last_write_data() const {
        std::ifstream file(trace_path());
        std::string data;
        for (std::string line; std::getline(file, line);)
            if (line.starts_with("write")) data = line.substr(line.rfind(' ') + 1);
        return data;
    }

    const fs::path& folder() const { return appdata_.folder(); }
    fs::path trace_path() const { return folder() / "trace"; }

    // The temporary folder holds the pty links, comports, the flash file, the trace and image.bin.
    test_support::temp_appdata appdata_;
    fs::path line_;
    std::unique_ptr<test_support::child_process> socat_;
    std::unique_ptr<test_support::child_process> chip_;
    log_recorder window_;
};

TEST_F(SimulatedChip, Stm32flashWritesVerifiesAndReadsBackThroughTheSimulator) {
    start_chip();
    const fs::path image = folder() / "image.bin";
    const fs::path back = folder() / "back.bin";
    write_file(image, pattern(40 * 1024));
    // A pty has no parity bit, and stm32flash insists on seeing the one it set.
    const std::string stm32flash = "timeout 30 stm32flash -b 115200 -m 8n1 ";
    const std::string quiet = " >/dev/null 2>&1";
    if (std::system(("command -v stm32flash" + quiet).c_str()) != 0)
        GTEST_SKIP() << "stm32flash is not installed";
    ASSERT_EQ(std::system(
                  (stm32flash + "-w " + image.string() + " -v " + line_.string() + quiet).c_str()),
              0);
    ASSERT_EQ(std::system((stm32flash + "-r " + back.string() + " -S 0x08000000:40960 " +
                           line_.string() + quiet)
                              .c_str()),
              0);
    EXPECT_EQ(file_bytes(back), pattern(40 * 1024));
    // The whole 40 KiB image takes a single erase command.
    EXPECT_EQ(trace("erase").size(), 1u);
}

// Blocks of 256 bytes and a short last one, padded with erased flash to a
// multiple of 4; verify compares only the image's own bytes.
TEST_F(SimulatedChip, WritesAndVerifiesInBlocksOf256) {
    // Worked case, 602 bytes: blocks start at 0, 0x100 and 0x200; the last 90 bytes are padded to
    // 92 with two FF bytes, but only 90 are read back. At 600 bytes the last block of 88 is
    // already a multiple of 4.
    const struct {
        std::uint32_t size;
        bool erase_all;
        const char* erase;
        const char* last_write;
        const char* last_read;
        std::size_t padding;
    } cases[] = {
        {600, false, "erase 0", "write 0x08000200 88", "read 0x08000200 88", 0},
        {602, true, "erase global", "write 0x08000200 92", "read 0x08000200 90", 2},
        {2048, false, "erase 0 1", "write 0x08000700 256", "read 0x08000700 256", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        start_chip();
        isp_job j = job(true, c.size);
        j.erase_all = c.erase_all;
        // Every program_ok line comes before any verify_ok, so the whole image is written before
        // verifying starts.
        std::vector<entry> expected{normal(isp_text::sync_done), normal(isp_text::erase_done)};
        for (std::uint32_t at = 0; at < c.size; at += 256)
            expected.push_back(normal(isp_text::program_ok, flash + at));
        for (std::uint32_t at = 0; at < c.size; at += 256)
            expected.push_back(normal(isp_text::verify_ok, flash + at));
        expected.push_back(green(isp_text::program_finished));
        EXPECT_EQ(run_log(j), expected);
        EXPECT_EQ(trace("erase"), std::vector<std::string>{c.erase});
        EXPECT_EQ(trace("write").back(), c.last_write);
        EXPECT_EQ(trace("read").back(), c.last_read);
        // Each padding byte shows in the trace as FF; with no padding the empty suffix always
        // matches.
        EXPECT_TRUE(last_write_data().ends_with(std::string(2 * c.padding, 'F')));
    }
}

// 0x300 plus 1000 bytes ends at 0x6E7, past the border at 0x400, so pages 0 and 1 are both erased.
TEST_F(SimulatedChip, AnImageInsideAPageBorderErasesBothPages) {
    start_chip();
    isp_job j = job(true, 1000);
    j.offset = 0x300;
    EXPECT_EQ(run_log(j).back(), green(isp_text::program_finished));
    EXPECT_EQ(trace("erase"), std::vector<std::string>{"erase 0 1"});
}

TEST_F(SimulatedChip, ReadsFlashBackIntoTheFileAndAsksBeforeOverwriting) {
    start_chip();
    // The image is written first so the read has known content at 0x400.
    isp_job written = job(true, 1500);
    written.offset = 0x400;
    ASSERT_EQ(run_log(written).back(), green(isp_text::program_finished));
    const fs::path image = folder() / "image.bin";

    start_chip();
    isp_job read = job(false, 1500);
    read.offset = 0x400;
    const std::vector<entry> lines = run_log(read);
    // 1500 bytes in blocks of 256 is five full blocks and one of 220.
    ASSERT_EQ(lines.size(), 8u); // sync, six blocks, the end
    EXPECT_EQ(lines.front(), normal(isp_text::sync_done));
    EXPECT_EQ(lines[1], normal(isp_text::read_ok, flash + 0x400));
    EXPECT_EQ(lines.back(), green(isp_text::read_finished));
    EXPECT_EQ(file_bytes(image), pattern(1500));

    start_chip();
    // image.bin now exists with other bytes; with overwrite 0 the job must not finish the read or
    // change the file.
    write_file(image, {1, 2, 3});
    window_.overwrite = 0;
    const std::vector<entry> refused = run_log(read);
    EXPECT_NE(refused.back(), green(isp_text::read_finished));
    EXPECT_EQ(file_bytes(image), (std::vector<std::uint8_t>{1, 2, 3}));

    start_chip();
    window_.overwrite = 1;
    window_.questions = 0;
    // The worker is called directly instead of through run_log, which would reset window_ and lose
    // the question count.
    isp_worker(read, window_, std::atomic<bool>{true});
    EXPECT_EQ(window_.questions, 1);
    EXPECT_EQ(window_.lines.back(), green(isp_text::read_finished));
    EXPECT_EQ(file_bytes(image), pattern(1500));
}

TEST_F(SimulatedChip, ReadOutProtectionIsReportedAndCanBeLifted) {
    start_chip({"--protected"});
    // With protection on, both a write job and a read job stop right after sync with rdp_active in
    // red.
    const std::vector<entry> rdp{normal(isp_text::sync_done), red(isp_text::rdp_active)};
    EXPECT_EQ(run_log(job(true, 600)), rdp);
    start_chip({"--protected"});
    EXPECT_EQ(run_log(job(false, 600)), rdp);

    start_chip({"--protected"});
    isp_job j = job(true, 600);
    j.unlock = true;
    const std::vector<entry> lines = run_log(j);
    ASSERT_GE(lines.size(), 5u);
    const std::vector<entry> start(lines.begin(), lines.begin() + 5);
    // After lifting protection the job syncs again before erasing.
    EXPECT_EQ(start, (std::vector<entry>{normal(isp_text::sync_done), normal(isp_text::unlocking),
                                         normal(isp_text::unlock_done), normal(isp_text::sync_done),
                                         normal(isp_text::erase_done)}));
    EXPECT_EQ(lines.back(), green(isp_text::program_finished));
    EXPECT_EQ(trace("unprotect").size(), 1u);
}

TEST_F(SimulatedChip, SyncFailsWithNackOrSilence) {
    // The first call comes before any start_chip, so nothing answers on the line; the elapsed time
    // bounds how long the worker waits.
    const auto timed = [&] {
        const auto start = std::chrono::steady_clock::now();
        const std::vector<entry> lines = run_log(job(true, 600));
        return std::pair{lines, std::chrono::steady_clock::now() - start};
    };
    const auto [silent, waited] = timed();
    EXPECT_EQ(silent, std::vector<entry>{red(isp_text::sync_failed, 3)});
    EXPECT_GE(waited, std::chrono::milliseconds(1000));
    EXPECT_LT(waited, std::chrono::milliseconds(1500));

    start_chip({"--nack-sync"});
    EXPECT_EQ(timed().first, std::vector<entry>{red(isp_text::sync_failed, 4)});
}

// The dialog clears the flag when it closes and then waits for the worker.
TEST_F(SimulatedChip, ClearingTheRunFlagEndsAWaitingJobAtOnce) {
    // No chip is started, so the worker waits for a sync answer. It must stop within 200 ms of the
    // flag being cleared and log the same failure as silence.
    std::atomic<bool> running{true};
    isp_job j = job(true, 600);
    std::thread worker([&] { isp_worker(j, window_, running); });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const auto stopped = std::chrono::steady_clock::now();
    running = false;
    worker.join();
    EXPECT_LT(std::chrono::steady_clock::now() - stopped, std::chrono::milliseconds(200));
    EXPECT_EQ(window_.lines, std::vector<entry>{red(isp_text::sync_failed, 3)});
}

TEST_F(SimulatedChip, RefusesPagesAPageListCannotNameBeforeTouchingTheLine) {
    start_chip();
    // 2048 bytes from 255 KiB reaches page 256, which a page list cannot name, so the job is
    // refused and the trace stays empty.
    isp_job j = job(true, 2048);
    j.offset = 255 * 1024;
    EXPECT_EQ(run_log(j), std::vector<entry>{red(isp_text::pages_beyond_list)});
    EXPECT_TRUE(trace("").empty());

    // A global erase needs no page list, so the same job succeeds from offset 0.
    j.erase_all = true;
    j.offset = 0;
    j.data = pattern(2048);
    EXPECT_EQ(run_log(j).back(), green(isp_text::program_finished));
}

TEST_F(SimulatedChip, AMissingPortDoesNotOpen) {
    isp_job j = job(true, 600);
    // No COM8 link exists, so the port fails to open and nothing else is logged.
    j.com_port = com_port + 1;
    EXPECT_EQ(run_log(j), std::vector<entry>{red(isp_text::open_port_failed)});
}

} // namespace
