// vantrel-replay as a user runs it.

#include <array>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>

namespace {

struct run_result {
    int status;
    std::string out;
};

run_result run(const std::string& args) {
    const std::string command = std::string(VANTREL_BIN_DIR) + "/vantrel-replay " + args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {-1, {}};
    std::string out;
    std::array<char, 4096> buffer;
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe))
        out.append(buffer.data(), n);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

TEST(vantrel_replay, prints_the_final_screen_and_cursor) {
    // The fixture cuts an escape sequence and a UTF-8 character across
    // chunks and has two markers in a row.
    const auto r = run("--rows 5 --cols 20 " VANTREL_FIXTURES "/replay_small.cap");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "line one\nline txx\n\xe4\xb8\xad end\n\n\ncursor 2 6\n"); // 中 is wide
}

TEST(vantrel_replay, wide_characters_take_two_cells) {
    // An editor inserts "Z" after four ideographs by their cells, then
    // writes "X" over the right half of one, which blanks its left half.
    const auto r = run("--rows 4 --cols 20 " VANTREL_FIXTURES "/replay_cjk.cap");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "\u4e2d\u6587\u5b57\u7b26Z\u6d4b\u8bd5\nab Xcd\n\n\ncursor 1 4\n");
}

TEST(vantrel_replay, refuses_bad_input_with_exit_code_2) {
    for (const char* args : {VANTREL_FIXTURES "/no-such.cap",
                             "--rows 0 " VANTREL_FIXTURES "/replay_small.cap", "--bogus x", ""}) {
        const auto r = run(args);
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_FALSE(r.out.empty()) << args;
    }
}

} // namespace
