// The keys a user edits with (Backspace, Delete, Insert, Home, End,
// Ctrl+arrows, Alt+letters), encoded as the terminal sends them and typed
// into bash's line editor and into emacs, and mouse clicks reported to
// htop; each program runs on a pty behind the terminal core, so its modes
// (application cursor keys, mouse tracking) and its queries go through the
// core as they do in a session. The edits and clicks must land where they
// land in xterm.

#include "platform/code_page.h"
#include "platform/utf16.h"
#include "support/child_process.h"
#include "support/screen_rows.h"
#include "support/temp_folder.h"
#include "support/wait.h"
#include "terminal/key_encoder.h"
#include "terminal/mouse_encoder.h"
#include "terminal/terminal_session.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <pty.h>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace std::chrono_literals;
using enum terminal_key;
using test_support::wait_until;

constexpr int rows = 25;
constexpr int cols = 80;
constexpr std::size_t headroom = 128;

key_event key(terminal_key which, bool ctrl = false, bool alt = false) {
    return {which, 0, 0, ctrl, alt, false};
}
key_event ctrl(char32_t key_char) {
    return {character, 0, key_char, true, false, false};
}
key_event alt(char32_t letter) {
    return {character, letter, static_cast<char32_t>(letter - 'a' + 'A'), false, true, false};
}

// A program on a pty of its own, its output going into a terminal core and
// the core's answers back to it.
class program_on_pty {
  public:
    program_on_pty(const std::vector<std::string>& argv, const std::filesystem::path& folder) {
        const winsize size{rows, cols, 0, 0};
        char name[64] = {};
        if (openpty(&master_, &slave_, name, nullptr, &size) != 0) return;
        fcntl(master_, F_SETFL, O_NONBLOCK);
        session_.resize(rows, cols);
        // setsid -c makes the pty the program's controlling terminal, as a
        // login session's is.
        std::vector<std::string> command{"setsid", "-c"};
        command.insert(command.end(), argv.begin(), argv.end());
        // Standard error goes to the pty as well: bash draws its prompt and
        // line there.
        program_.emplace(command, name, folder, name);
    }
    ~program_on_pty() {
        program_.reset();
        if (slave_ >= 0) close(slave_);
        if (master_ >= 0) close(master_);
    }
    program_on_pty(const program_on_pty&) = delete;
    program_on_pty& operator=(const program_on_pty&) = delete;

    bool started() const { return program_ && program_->started(); }

    void type(const key_event& event) {
        pump();
        const key_action action = encode_key(event, session_.modes(), setup_, true);
        ASSERT_EQ(action.outcome, key_outcome::send) << "key " << int(event.key);
        write_all(action.bytes);
    }
    void type(std::u32string_view text) {
        for (char32_t c : text)
            type(key_event{character, c, c, false, false, false});
    }
    // Waits until some screen row, trimmed, reads `text`.
    bool shows_line(const std::string& text) {
        return wait_until(
            [&] {
                pump();
                const auto screen = test_support::screen_rows(session_);
                return std::any_of(screen.begin(), screen.end(), [&](std::u16string row) {
                    row.erase(row.find_last_not_of(u' ') + 1);
                    return platform::to_utf8(row) == text;
                });
            },
            10s);
    }
    // Waits until the screen holds `text` anywhere.
    bool shows(const std::string& text) {
        return wait_until(
            [&] {
                pump();
                for (const std::u16string& row : test_support::screen_rows(session_))
                    if (platform::to_utf8(row).find(text) != std::string::npos) return true;
                return false;
            },
            10s);
    }
    // A left click (press and release) on a screen cell, when the program
    // asked for mouse reports.
    void click(int row, int col) {
        pump();
        const terminal_modes modes = session_.modes();
        for (const std::uint16_t flags : {mouse_press, std::uint16_t{0}}) {
            const auto report =
                mouse_report({mouse_left, flags, row, col}, modes.mouse_mode, modes.mouse_encoding);
            ASSERT_TRUE(report) << "the program did not ask for this mouse report";
            write_all(*report);
        }
    }
    // Where the ASCII `text` first stands on the screen; {-1, -1} when it does not.
    std::pair<int, int> find(const std::string& text) {
        pump();
        const auto screen = test_support::screen_rows(session_);
        for (int row = 0; row < static_cast<int>(screen.size()); ++row) {
            const std::u16string wanted(text.begin(), text.end());
            if (const auto col = screen[static_cast<std::size_t>(row)].find(wanted);
                col != std::u16string::npos)
                return {row, static_cast<int>(col)};
        }
        return {-1, -1};
    }
    // The screen's rows, for a failure message.
    std::string screen() {
        std::string text;
        for (const std::u16string& row : test_support::screen_rows(session_))
            text += "|" + platform::to_utf8(row) + "|\n";
        return text;
    }
    // Lets the program take in what was typed before the next key, as a
    // person's pace does: a key's bytes must not run into the next key's.
    void settle() {
        const auto until = std::chrono::steady_clock::now() + 100ms;
        while (std::chrono::steady_clock::now() < until) {
            pump();
            std::this_thread::sleep_for(5ms);
        }
    }
    // True when the program ends by itself within a few seconds.
    bool ends() {
        return wait_until(
            [&] {
                pump();
                return !program_->running();
            },
            5s);
    }

  private:
    void pump() {
        std::array<char, 8192> chunk;
        for (;;) {
            const ssize_t got = read(master_, chunk.data(), chunk.size());
            if (got <= 0) break;
            buffer_.assign(headroom, 0);
            buffer_.insert(buffer_.end(), chunk.begin(), chunk.begin() + got);
            session_.ProcessData(buffer_.data() + headroom, static_cast<std::size_t>(got),
                                 headroom);
        }
        // What the core answers to the program's queries goes back to it.
        std::array<char, 128> reply;
        while (const std::size_t n = session_.GetSendData(reply, 0ms))
            write_all({reply.data(), n});
    }
    void write_all(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t put = write(master_, bytes.data(), bytes.size());
            if (put < 0 && errno != EAGAIN) return;
            if (put > 0) bytes.remove_prefix(static_cast<std::size_t>(put));
        }
    }

    int master_ = -1;
    int slave_ = -1;
    terminal_session session_{nullptr, platform::cp_utf8};
    key_setup setup_{"xterm-256color"};
    std::vector<char> buffer_;
    std::optional<test_support::child_process> program_;
};

class input_in_programs : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("TERM", "xterm-256color", 1);
        setenv("LANG", "C.UTF-8", 1);
        setenv("HOME", folder_.path().c_str(), 1);
        unsetenv("INPUTRC"); // the system's /etc/inputrc, as a user's bash has
    }
    test_support::temp_folder folder_;
};

TEST_F(input_in_programs, bash_edits_the_line_where_xterm_does) {
    setenv("PS1", "> ", 1);
    program_on_pty bash({"bash", "--norc", "--noprofile", "-i"}, folder_.path());
    ASSERT_TRUE(bash.started());
    ASSERT_TRUE(bash.shows_line(">"));

    bash.type(U"echo alpha beta gamma");
    const key_event edits[] = {
        key(backspace),          // "gamm": Backspace erases backwards
        key(left, true),         // Ctrl+Left: to the start of "gamm"
        key(left, true),         // and of "beta"
        key(delete_key),         // Delete erases forwards: "eta"
        alt('f'),                // Alt+F: past "eta"
        {character, U'X', U'X'}, // "etaX"
        key(home),               // to the start of the line
        alt('f'),                // past "echo"
        alt('d'),                // Alt+D kills " alpha"
        key(right, true),        // Ctrl+Right: past "etaX"
        key(end),                // to the end
        {character, U'Z', U'Z'}, // "gammZ"
    };
    for (const key_event& edit : edits) {
        bash.settle();
        bash.type(edit);
    }
    bash.type(key(enter));
    EXPECT_TRUE(bash.shows_line("etaX gammZ")) << bash.screen();
    bash.type(U"exit");
    bash.type(key(enter));
    EXPECT_TRUE(bash.ends());
}

TEST_F(input_in_programs, emacs_edits_the_file_where_xterm_does) {
    if (test_support::run_to_end({"sh", "-c", "command -v emacs"}) != 0)
        GTEST_SKIP() << "emacs is not installed";
    const std::filesystem::path file = folder_.path() / "notes.txt";
    std::ofstream(file) << "alpha beta gamma\nsecond line\n";
    program_on_pty emacs({"emacs", "-nw", "-Q", "notes.txt"}, folder_.path());
    ASSERT_TRUE(emacs.started());
    ASSERT_TRUE(emacs.shows_line("alpha beta gamma"));

    const key_event edits[] = {
        key(end),                // the end of line 1
        key(backspace),          // "gamm"
        key(left, true),         // Ctrl+Left: to "gamm"
        key(left, true),         // to "beta"
        key(delete_key),         // "eta"
        alt('f'),                // past "eta"
        {character, U'X', U'X'}, // "etaX"
        key(home),               // to the start of the line
        alt('d'),                // kills "alpha"
        key(right, true),        // Ctrl+Right: past "etaX"
        key(insert),             // overwrite from here on
        {character, U'Y', U'Y'}, // the space after "etaX" becomes Y
        key(insert),             // and back to inserting
        key(down, true),         // Ctrl+Down: the next paragraph, the end of the text
        {character, U'.', U'.'},
    };
    for (const key_event& edit : edits) {
        emacs.settle();
        emacs.type(edit);
    }
    emacs.settle();
    emacs.type(ctrl('X'));
    emacs.type(ctrl('S'));
    ASSERT_TRUE(emacs.shows("Wrote")) << emacs.screen();
    emacs.type(ctrl('X'));
    emacs.type(ctrl('C'));
    EXPECT_TRUE(emacs.ends());

    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    // Text mode ends a saved file with a newline.
    EXPECT_EQ(text.str(), " etaXYgamm\nsecond line\n.\n");
}

TEST_F(input_in_programs, htop_takes_clicks_in_its_mouse_mode) {
    if (test_support::run_to_end({"sh", "-c", "command -v htop"}) != 0)
        GTEST_SKIP() << "htop is not installed";
    program_on_pty htop({"htop", "-d", "10"}, folder_.path());
    ASSERT_TRUE(htop.started());
    ASSERT_TRUE(htop.shows("Quit")) << htop.screen();
    htop.settle();
    // A click on the function bar's "Quit" ends htop, which it does on the release.
    const auto [row, col] = htop.find("Quit");
    htop.click(row, col + 1);
    EXPECT_TRUE(htop.ends()) << htop.screen();
}

} // namespace
