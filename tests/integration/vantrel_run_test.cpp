// vantrel-run as a CI job runs it: against a private sshd (with a password
// and with keys, a passphrase typed on a terminal of its own), against a
// board played by a script behind a socat pty pair, and against a recorded
// capture. Exit statuses, what the script saw, and what was captured.

#include "sshd_fixture.h"
#include "support/child_process.h"
#include "support/temp_folder.h"
#include "support/wait.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test_support::child_process;
using test_support::wait_until;

struct run_result {
    int status;
    std::string out; // standard output and error together
};

std::string read_all(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

run_result run_tool(const std::string& tool, const std::vector<std::string>& args,
                    const fs::path& folder) {
    std::vector<std::string> argv{std::string(VANTREL_BIN_DIR) + "/" + tool};
    argv.insert(argv.end(), args.begin(), args.end());
    const fs::path output = folder / "output.txt";
    child_process run(argv, output);
    const int status = run.wait(60s);
    return {status, read_all(output)};
}

run_result vantrel_run(const std::vector<std::string>& args, const fs::path& folder) {
    return run_tool("vantrel-run", args, folder);
}

// vantrel-run with a pty as its controlling terminal, as a person at a
// terminal starts it. Each (question, answer) pair is typed once the
// question shows up; everything the program wrote to the terminal is kept.
run_result vantrel_run_on_terminal(const std::vector<std::string>& args,
                                   const std::vector<std::pair<std::string, std::string>>& talk) {
    std::vector<std::string> argv{std::string(VANTREL_BIN_DIR) + "/vantrel-run"};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> pointers;
    for (std::string& arg : argv)
        pointers.push_back(arg.data());
    pointers.push_back(nullptr);
    int terminal = -1;
    const pid_t pid = forkpty(&terminal, nullptr, nullptr, nullptr);
    if (pid < 0) return {-1, "forkpty failed"};
    if (pid == 0) {
        execv(pointers[0], pointers.data());
        _exit(127);
    }
    std::string seen;
    std::size_t said = 0;
    std::size_t heard_up_to = 0;
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    bool ended = false;
    while (!ended && std::chrono::steady_clock::now() < deadline) {
        pollfd ready{terminal, POLLIN, 0};
        if (poll(&ready, 1, 100) > 0) {
            char buffer[4096];
            const ssize_t count = read(terminal, buffer, sizeof buffer);
            if (count <= 0) ended = true; // EIO once the program is gone
            if (count > 0) seen.append(buffer, static_cast<std::size_t>(count));
        }
        if (said < talk.size() && seen.find(talk[said].first, heard_up_to) != std::string::npos) {
            heard_up_to = seen.size();
            const std::string line = talk[said++].second + "\n";
            if (write(terminal, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
                break;
        }
    }
    close(terminal);
    if (!ended) kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, seen};
}

fs::path write_script(const fs::path& folder, const std::string& name, const std::string& code) {
    const fs::path path = folder / name;
    std::ofstream(path) << code;
    return path;
}

// --- SSH ----------------------------------------------------------------

class VantrelRunSsh : public sshd_suite<> {
  protected:
    void SetUp() override {
        sshd_suite::SetUp();
        if (IsSkipped()) return;
        // The server's key is on record, as after a first login with Vantrel.
        std::ofstream(config_ + "/known_hosts")
            << "[127.0.0.1]:" << sshd_->port() << " " << sshd_->host_key_line() << "\n";
        target_ = sshd_->user() + "@127.0.0.1:" + std::to_string(sshd_->port());
    }
    void TearDown() override { unsetenv("VANTREL_PASSWORD"); }

    std::string target_;
};

constexpr const char* uname_script = R"lua(
local want = arg[1]
-- quoted apart, so that the echo of the command is not taken for the prompt
sendline("PS1='rea''dy> '")
assert(expect("ready> ", 10), "no prompt")
sendline("uname")
local found, seen = expect("\n" .. want .. "\r", 5)
if not found then
    log("unexpected answer: " .. seen)
    exit(1)
end
exit(0)
)lua";

TEST_F(VantrelRunSsh, LogsInRunsUnameAndChecksTheAnswer) {
    setenv("VANTREL_PASSWORD", std::string(sshd_fixture::password).c_str(), 1);
    const fs::path script = write_script(config_, "uname.lua", uname_script);

    const run_result right =
        vantrel_run({"--echo", "--ssh", target_, script.string(), "Linux"}, config_);
    EXPECT_EQ(right.status, 0) << right.out;

    const run_result wrong = vantrel_run({"--ssh", target_, script.string(), "FreeBSD"}, config_);
    EXPECT_EQ(wrong.status, 1) << wrong.out;
    EXPECT_NE(wrong.out.find("unexpected answer: "), std::string::npos) << wrong.out;
    EXPECT_NE(wrong.out.find("Linux"), std::string::npos) << wrong.out;
}

TEST_F(VantrelRunSsh, WhatALoginLacksFailsWithoutAsking) {
    const fs::path script = write_script(config_, "nothing.lua", "exit(0)");
    const run_result no_password = vantrel_run({"--ssh", target_, script.string()}, config_);
    EXPECT_EQ(no_password.status, 3);
    EXPECT_NE(no_password.out.find("needs a password: set VANTREL_PASSWORD"), std::string::npos)
        << no_password.out;

    setenv("VANTREL_PASSWORD", "not the password", 1);
    const run_result refused = vantrel_run({"--ssh", target_, script.string()}, config_);
    EXPECT_EQ(refused.status, 3);
    EXPECT_NE(refused.out.find("refused the login"), std::string::npos) << refused.out;

    fs::remove(config_ + "/known_hosts");
    setenv("VANTREL_PASSWORD", std::string(sshd_fixture::password).c_str(), 1);
    const run_result unknown_key = vantrel_run({"--ssh", target_, script.string()}, config_);
    EXPECT_EQ(unknown_key.status, 3);
    EXPECT_NE(unknown_key.out.find("is not known"), std::string::npos) << unknown_key.out;
    EXPECT_FALSE(fs::exists(config_ + "/known_hosts"));
}

// The default key files: one that needs a passphrase is skipped with a
// notice when nobody may be asked, and the next key logs in; on a terminal
// with --interactive the passphrase is asked, without echo, again after a
// wrong one.
TEST_F(VantrelRunSsh, KeysLogInAndAPassphraseIsAskedOnlyOnATerminal) {
    const fs::path script = write_script(config_, "uname.lua", uname_script);
    const std::string keys = config_ + "/.ssh";
    fs::create_directories(keys);
    const std::string passphrase = "open sesame";
    const std::string locked = sshd_fixture::make_key(keys, "ed25519", passphrase);
    const std::string plain = sshd_fixture::make_key(keys, "ecdsa");
    ASSERT_TRUE(sshd_->authorize(locked));
    ASSERT_TRUE(sshd_->authorize(plain));

    const run_result skipped = vantrel_run({"--ssh", target_, script.string(), "Linux"}, config_);
    EXPECT_EQ(skipped.status, 0) << skipped.out;
    EXPECT_NE(skipped.out.find("the key " + locked + " needs a passphrase and is skipped"),
              std::string::npos)
        << skipped.out;

    fs::remove(plain);
    const run_result asked = vantrel_run_on_terminal(
        {"--interactive", "--ssh", target_, script.string(), "Linux"},
        {{"Passphrase for " + locked, "wrong"}, {"Wrong passphrase. Passphrase for", passphrase}});
    EXPECT_EQ(asked.status, 0) << asked.out;
    EXPECT_NE(asked.out.find("Wrong passphrase."), std::string::npos) << asked.out;
    EXPECT_EQ(asked.out.find(passphrase), std::string::npos) << "the passphrase was echoed";
    EXPECT_EQ(asked.out.find("wrong\r"), std::string::npos) << "the passphrase was echoed";
}

// --- a board on a serial line ---------------------------------------------

class VantrelRunSerial : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(appdata_.made());
        console_ = appdata_.folder() / "console";
        const fs::path board_end = appdata_.folder() / "board";
        socat_ = std::make_unique<child_process>(
            std::vector<std::string>{"socat", "pty,raw,echo=0,link=" + console_.string(),
                                     "pty,raw,echo=0,link=" + board_end.string()});
        if (!socat_->started()) GTEST_SKIP() << "socat is not installed";
        ASSERT_TRUE(wait_until([&] { return fs::exists(console_) && fs::exists(board_end); }))
            << "socat made no pty pair";
        board_ = std::make_unique<child_process>(std::vector<std::string>{
            "python3", VANTREL_FIXTURES "/scripted_board.py", board_end.string(), "2.4.1"});
        ASSERT_TRUE(board_->started());
    }

    test_support::temp_appdata appdata_;
    fs::path console_;
    std::unique_ptr<child_process> socat_;
    std::unique_ptr<child_process> board_;
};

// The example of the README, as a user runs it.
TEST_F(VantrelRunSerial, TheExampleChecksTheBoardsVersion) {
    const std::string example =
        std::string(VANTREL_SOURCE_DIR) + "/docs/examples/check_version.lua";
    const fs::path capture = appdata_.folder() / "board.cap";
    const run_result same = vantrel_run({"--serial", console_.string() + ",115200,8N1", "--echo",
                                         "--capture", capture.string(), example, "2.4.1"},
                                        appdata_.folder());
    EXPECT_EQ(same.status, 0) << same.out;
    EXPECT_NE(same.out.find("the board runs 2.4.1"), std::string::npos) << same.out;
    // --echo shows the text without the prompt's colours
    EXPECT_NE(same.out.find("U-Boot 2024.01"), std::string::npos) << same.out;
    EXPECT_NE(same.out.find("root@board:~# "), std::string::npos) << same.out;

    // The capture replays to the screen the session ended with.
    const run_result replay =
        run_tool("vantrel-replay", {"--rows", "8", capture.string()}, appdata_.folder());
    EXPECT_EQ(replay.status, 0);
    EXPECT_NE(replay.out.find("root@board:~# cat /etc/version\n2.4.1\nroot@board:~#"),
              std::string::npos)
        << replay.out;

    const run_result other =
        vantrel_run({"--serial", console_.string(), example, "2.5.0"}, appdata_.folder());
    EXPECT_EQ(other.status, 1) << other.out;
    EXPECT_NE(other.out.find("the board runs 2.4.1"), std::string::npos) << other.out;
}

// --- a recorded session, and the command line itself -----------------------

TEST(VantrelRun, ScriptsRunAgainstARecordedSession) {
    test_support::temp_appdata appdata;
    const fs::path folder = appdata.folder();
    std::ofstream(folder / "boot.cap")
        << "[--Vantrel Endline--]Welcome to \x1b[1mswitch-7\x1b[0m\r\n"
           "[--Vantrel Endline--]switch> ";
    const fs::path script = write_script(folder, "hello.lua", R"lua(
        local _, name = expect("Welcome to (%S+)", 5)
        print("name " .. name, arg[1])
        exit(tonumber(arg[2]))
    )lua");
    const run_result run = vantrel_run(
        {"--replay", (folder / "boot.cap").string(), script.string(), "x", "42"}, folder);
    EXPECT_EQ(run.status, 42);
    EXPECT_EQ(run.out, "name switch-7\tx\n");

    const fs::path connects = write_script(folder, "connects.lua", R"lua(
        local ok, why = connect{telnet = "127.0.0.1:0"}
        print(ok, why)
        connect{ssh = "x", serial = "y"}
    )lua");
    const run_result failed = vantrel_run({connects.string()}, folder);
    EXPECT_EQ(failed.status, 1);
    EXPECT_NE(failed.out.find("nil\tthe port must be a number"), std::string::npos) << failed.out;
    EXPECT_NE(failed.out.find("connects.lua:4: connect: name only one"), std::string::npos)
        << failed.out;
}

TEST(VantrelRun, WrongCommandLinesExitWithTwoAndNoConnectionWithThree) {
    test_support::temp_appdata appdata;
    const fs::path folder = appdata.folder();
    const fs::path script = write_script(folder, "s.lua", "exit(0)");
    for (const std::vector<std::string>& args : {std::vector<std::string>{},
                                                 {"--bogus", script.string()},
                                                 {"--ssh"},
                                                 {"--ssh", "a", "--telnet", "b", script.string()},
                                                 {(folder / "none.lua").string()}}) {
        EXPECT_EQ(vantrel_run(args, folder).status, 2) << testing::PrintToString(args);
    }
    const run_result missing_host = vantrel_run({"--host", "lab board", script.string()}, folder);
    EXPECT_EQ(missing_host.status, 3);
    EXPECT_NE(missing_host.out.find("no host named \"lab board\""), std::string::npos)
        << missing_host.out;
    const run_result no_device =
        vantrel_run({"--serial", (folder / "nothing").string(), script.string()}, folder);
    EXPECT_EQ(no_device.status, 3) << no_device.out;
}

} // namespace
