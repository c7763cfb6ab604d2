// Scripts that talk to a session: expect against text that went through the
// terminal's parser, the session functions against an echo connection, and
// how a script program ends (exit, errors, the stop from outside).

#include "app/headless_session.h"
#include "app/script_engine.h"
#include "support/temp_folder.h"
#include "terminal/terminal_session.h"

#include <atomic>
#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

class silent_form : public script_form {
  public:
    bool ask(const dialog_request&, std::vector<std::string>&) override { return false; }
};

// A session whose received text comes from the test, through a real
// terminal parser, chunk by chunk.
class fed_session final : public script_session {
  public:
    fed_session() { terminal_.set_text_tap(&received_); }
    ~fed_session() override { terminal_.set_text_tap(nullptr); }

    void feed(std::string chunk) { terminal_.ProcessData(chunk.data(), chunk.size(), 0); }

    bool send(std::string bytes) override {
        sent += bytes;
        return true;
    }
    std::string screen() override { return visible_rows(terminal_); }
    expect_buffer& received() override { return received_; }
    std::string connect(std::string_view, std::string_view) override { return "no"; }
    void disconnect() override {}
    void log(std::string_view line) override { logged += line; }

    std::string sent;
    std::string logged;

  private:
    expect_buffer received_;
    terminal_session terminal_{nullptr, 65001};
};

struct run_result {
    script_outcome outcome;
    std::string printed;
};

run_result run(script_engine& engine, script_session* session, const std::string& code) {
    silent_form form;
    run_result result;
    result.outcome = engine.run_program(form, session, code, "test.lua", {"one", "two"},
                                        [&](std::string_view text) { result.printed += text; });
    return result;
}

struct expect_case {
    int line;
    std::vector<std::string> chunks;
    std::string script;
    std::string printed;
};

TEST(script_session, expect_matches_decoded_text) {
    const expect_case cases[] = {
        // captures come back after the number of the pattern
        {__LINE__,
         {"Linux version 5.10.3 built"},
         "print(expect('version (%d+)%.(%d+)', 1))",
         "1\t5\t10\n"},
        // no captures: the whole match
        {__LINE__, {"login: "}, "print(expect({'Password:', 'login:'}, 1))", "2\tlogin:\n"},
        // the earliest match wins, whichever pattern found it
        {__LINE__, {"abc def"}, "print(expect({'def', 'abc'}, 1))", "2\tabc\n"},
        // a prompt cut by a chunk end, and a sequence cut by one
        {__LINE__,
         {"boot ok\r\nroot@bo", "ard:~# \x1b[", "0m"},
         "print(expect('root@board:~# ', 1))",
         "1\troot@board:~# \n"},
        // colour changes inside the word are not text
        {__LINE__,
         {"\x1b[1;32mro\x1b[0mot\x1b[38;5;208m@board\x1b[m# "},
         "print(expect('root@board# ', 1))",
         "1\troot@board# \n"},
        // a match uses up the text up to its end; the next one starts there
        {__LINE__,
         {"a1 a2"},
         "local _, x = expect('a(%d)', 1) local _, y = expect('a(%d)', 1) print(x, y)",
         "1\t2\n"},
        // decoded UTF-8, line controls kept
        {__LINE__,
         {"\xe7\x89\x88\xe6\x9c\xac 2\r\n"},
         "print(expect('\xe7\x89\x88\xe6\x9c\xac (%d)\\r\\n', 1))",
         "1\t2\n"},
        // a script's own "string" does not change what expect finds
        {__LINE__, {"abc"}, "string = nil print(expect('b', 1))", "1\tb\n"},
        // a time-out gives nil and what was seen
        {__LINE__,
         {"nothing \x1b[31mhere"},
         "print(expect('prompt>', 0.05))",
         "nil\tnothing here\n"},
    };
    for (const expect_case& c : cases) {
        SCOPED_TRACE(c.line);
        fed_session session;
        for (const std::string& chunk : c.chunks)
            session.feed(chunk);
        script_engine engine;
        const run_result result = run(engine, &session, c.script);
        EXPECT_EQ(result.outcome.error, "");
        EXPECT_EQ(result.printed, c.printed);
    }
}

TEST(script_session, expect_waits_for_text_that_comes_later) {
    fed_session session;
    std::thread peer([&] {
        std::this_thread::sleep_for(50ms);
        session.feed("rea");
        std::this_thread::sleep_for(50ms);
        session.feed("dy> ");
    });
    script_engine engine;
    const run_result result = run(engine, &session, "print(expect('ready> ', 10))");
    peer.join();
    EXPECT_EQ(result.printed, "1\tready> \n");
}

TEST(script_session, send_screen_and_log_reach_the_session) {
    fed_session session;
    session.feed("\x1b[2J\x1b[Hfirst row\r\nsecond");
    script_engine engine;
    const run_result result = run(engine, &session, R"lua(
        send('ab') sendline('ls -l') sendline()
        log('seen', 2, true)
        local rows = screen()
        print(rows:match('^first row\nsecond\n'))
        print(arg[0], arg[1], arg[2])
    )lua");
    EXPECT_EQ(result.outcome.error, "");
    EXPECT_EQ(session.sent, "abls -l\r\r");
    EXPECT_EQ(session.logged, "seen 2 true");
    EXPECT_EQ(result.printed, "first row\nsecond\n\ntest.lua\tone\ttwo\n");
}

struct ending_case {
    int line;
    std::string script;
    int status;
    std::string error; // a part of the message
};

TEST(script_session, programs_end_with_their_status) {
    const ending_case cases[] = {
        {__LINE__, "local x = 1", 0, ""},
        {__LINE__, "exit(3) print('not reached')", 3, ""},
        {__LINE__, "exit(false)", 1, ""},
        {__LINE__, "os.exit(5)", 5, ""}, // never the whole program
        {__LINE__, "pcall(exit, 4) print('not reached')", 4, ""},
        {__LINE__, "error('broken')", 1, "test.lua:1: broken"},
        {__LINE__, "local x = ", 1, "test.lua:1:"},
        {__LINE__, "send('x')", 1, "no session"},
        {__LINE__, "expect({}, 1)", 1, "no patterns"},
        {__LINE__, "expect('x', -1)", 1, "seconds"},
    };
    for (const ending_case& c : cases) {
        SCOPED_TRACE(c.line);
        script_engine engine;
        const run_result result = run(engine, nullptr, c.script);
        EXPECT_EQ(result.outcome.status, c.status);
        EXPECT_NE(result.outcome.error.find(c.error), std::string::npos) << result.outcome.error;
        EXPECT_EQ(result.printed, "");
    }
}

TEST(script_session, a_waiting_script_is_stopped_from_outside) {
    fed_session session;
    for (const char* script : {"expect('never', 3600)", "sleep(3600000)", "while true do end"}) {
        script_engine engine;
        // Asked again and again: a run clears the request when it starts.
        std::atomic<bool> ended{false};
        std::thread stopper([&] {
            while (!ended) {
                std::this_thread::sleep_for(20ms);
                engine.request_cancel();
            }
        });
        const run_result result = run(engine, &session, script);
        ended = true;
        stopper.join();
        EXPECT_EQ(result.outcome.status, 1) << script;
        EXPECT_EQ(result.outcome.error, "script stopped") << script;
    }
}

TEST(script_session, template_blocks_talk_to_the_session_and_may_end_early) {
    fed_session session;
    session.feed("$ ");
    script_engine engine;
    silent_form form;
    std::string produced;
    ASSERT_EQ(engine.run_script(form, "<% expect('%$ ', 1) sendline('id') %>ls\n<% exit(0) %>rest",
                                produced, &session),
              0);
    EXPECT_EQ(produced, "ls\n");
    EXPECT_EQ(session.sent, "id\r");
}

// The whole way through a real connection: an echo session replays a
// banner and a prompt, then sends typed lines back.
TEST(script_session, headless_session_over_echo) {
    test_support::temp_folder folder;
    const std::string capture = folder.string() + "/board.cap";
    std::ofstream(capture) << "[--Vantrel Endline--]U-Boot 2024.01\r\n"
                              "[--Vantrel Endline--]\x1b[32mboard\x1b[0m# ";
    headless_session session({});
    script_engine engine;
    const run_result result = run(engine, &session, R"lua(
        assert(expect('x', 0) == nil)  -- nothing connected: no waiting
        assert(connect{echo = ')lua" + capture + R"lua('})
        local _, version = expect('U%-Boot (%S+)', 5)
        expect('board# ', 5)
        -- typed text comes back once the replay has ended
        local echoed
        for _ = 1, 40 do
            sendline('version')
            echoed = expect('version\r', 0.25)
            if echoed then break end
        end
        assert(echoed, 'no echo')
        disconnect()
        print(version, (expect('x', 60)), select(2, connect{serial = ''}))
        if version ~= '2024.01' then exit(1) end
        exit(7)
    )lua");
    EXPECT_EQ(result.outcome.error, "");
    EXPECT_EQ(result.outcome.status, 7);
    EXPECT_EQ(result.printed, "2024.01\tnil\tno serial device\n");
}

} // namespace

namespace {

TEST(script_session, templates_that_talk_to_a_session_are_recognised) {
    const std::pair<const char*, bool> cases[] = {
        {"<% sendline('ls') %>", true},
        {"<% expect{'a', 'b'} %>", true},
        {"<% sleep (100) %>", true},
        {"<%screen()%>", true},
        {"<% connect{ssh = 'x'} %>", true},
        {"sendline('outside a block')", false},
        {"<% nprint('send(') %>", true}, // inside a string: a cautious yes
        {"<% resend(1) sender = 2 t.send(3) o:expect(4) %>", false},
        {"<% print('hi') %> <% dialog(t) %>", false},
        {"<% sendline('no end'", false},
    };
    for (const auto& [script, expected] : cases)
        EXPECT_EQ(uses_session_api(script), expected) << script;
}

} // namespace
