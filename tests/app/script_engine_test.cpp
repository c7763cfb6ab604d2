// Templates in, produced text or error out; dialog() answered by a scripted form.

#include "app/script_engine.h"
#include "app/script_samples.h"

#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace {

// Answers every dialog() with a fixed reply and remembers what was asked.
class scripted_form : public script_form {
  public:
    bool ask(const dialog_request& request, std::vector<std::string>& values) override {
        requests.push_back(request);
        if (!press_ok) return false;
        values = answers;
        return true;
    }

    bool press_ok = true;
    std::vector<std::string> answers;
    std::vector<dialog_request> requests;
};

std::string lf_only(std::string_view text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) result += text[i];
    return result;
}

struct template_case {
    int line;
    std::string script;
    std::string produced;
};

TEST(script_engine, templates_produce_their_text) {
    const template_case cases[] = {
        {__LINE__, "plain text only\n", "plain text only\n"},
        {__LINE__, "", ""},
        {__LINE__, "ls <% nprint('-la') %>\n", "ls -la\n"},
        {__LINE__, "a<%nprint('b')%>c<%nprint('d')%>e", "abcde"},
        {__LINE__, "<% x = 41 %><% nprint(x + 1) %>", "42"},
        {__LINE__, "<% print() %>", "\n"},
        {__LINE__, "<% nprint() %>", ""},
        {__LINE__, "<% print(1, 'a', nil, true) %>", "1\ta\tnil\ttrue\n"},
        {__LINE__, "<% nprint(1, 'a', nil) %>", "1anil"},
        {__LINE__, "<% print(setmetatable({}, {__tostring = function() return 'T' end})) %>",
         "T\n"},
        {__LINE__, "keep <% never closed\n", "keep <% never closed\n"},
        {__LINE__, "x%>y<% nprint(1) %>z", "x%>y1z"},
        {__LINE__,
         "<% nprint(io == nil, type(string.format), type(utf8.char), type(debug.sethook)) %>",
         "truefunctionfunctionfunction"},
    };
    for (const template_case& c : cases) {
        script_engine engine;
        scripted_form form;
        std::string produced = "untouched";
        EXPECT_EQ(engine.run_script(form, c.script, produced), 0)
            << "line " << c.line << ": " << engine.error_text();
        EXPECT_EQ(produced, c.produced) << "line " << c.line;
    }
}

TEST(script_engine, globals_do_not_survive_the_run) {
    script_engine engine;
    scripted_form form;
    std::string produced;
    ASSERT_EQ(engine.run_script(form, "<% kept = 'yes' %><% nprint(kept) %>", produced), 0);
    EXPECT_EQ(produced, "yes");
    ASSERT_EQ(engine.run_script(form, "<% nprint(kept) %>", produced), 0);
    EXPECT_EQ(produced, "nil");
}

struct failure_case {
    int line;
    std::string script;
    std::string message; // a part of error_text()
};

TEST(script_engine, failures_leave_the_result_and_report_the_message) {
    const failure_case cases[] = {
        {__LINE__, "ok <% nprint('x') %> then <% x = = 1 %>", "[string \" x = = 1 \"]:1:"},
        {__LINE__, "<% error('boom') %>", "boom"},
        // A "%>" inside a Lua string still ends the block.
        {__LINE__, "<% nprint(\"a%>b\") %>", "unfinished string"},
        {__LINE__, "<% error(42) %>", "42"},
        {__LINE__, "<% print(setmetatable({}, {__tostring = function() return {} end})) %>",
         "'__tostring' must return a string"},
        {__LINE__, "<% tostring = function() return nil end print(1) %>",
         "'tostring' must return a string to 'print'"},
        {__LINE__, "<% dialog() %>", "dialog function require one table parameter!"},
        {__LINE__, "<% dialog({}, {}) %>", "dialog function require one table parameter!"},
        {__LINE__, "<% dialog('x') %>", "table expected"},
        {__LINE__, "<% dialog({title = 'no items'}) %>", "attempt to get length"},
    };
    for (const failure_case& c : cases) {
        script_engine engine;
        scripted_form form;
        std::string produced = "untouched";
        EXPECT_NE(engine.run_script(form, c.script, produced), 0) << "line " << c.line;
        EXPECT_EQ(produced, "untouched") << "line " << c.line;
        EXPECT_NE(engine.error_text().find(c.message), std::string::npos)
            << "line " << c.line << ": " << engine.error_text();
    }
}

TEST(script_engine, error_values_that_are_not_text_give_an_empty_message) {
    script_engine engine;
    scripted_form form;
    std::string produced;
    ASSERT_NE(engine.run_script(form, "<% error('first') %>", produced), 0);
    ASSERT_NE(engine.run_script(form, "<% error({}) %>", produced), 0);
    EXPECT_EQ(engine.error_text(), "");
}

TEST(script_engine, loop_sample_prints_eleven_lines) {
    EXPECT_EQ(loop_sample.size(), 58u);
    script_engine engine;
    scripted_form form;
    std::string produced;
    ASSERT_EQ(engine.run_script(form, lf_only(loop_sample), produced), 0) << engine.error_text();
    std::string expected;
    for (int i = 0; i <= 20; i += 2)
        expected += "hello world \t" + std::to_string(i) + "\n";
    EXPECT_EQ(produced, expected + "\n");
    EXPECT_TRUE(form.requests.empty());
}

TEST(script_engine, dialog_sample_echoes_the_answers) {
    EXPECT_EQ(dialog_sample.size(), 463u);
    script_engine engine;
    scripted_form form;
    form.answers = {"  Ann Lee ", "male"};
    std::string produced;
    ASSERT_EQ(engine.run_script(form, lf_only(dialog_sample), produced), 0) << engine.error_text();
    EXPECT_EQ(produced, "echo 'Your name is Ann Lee and you are male!'\n");

    ASSERT_EQ(form.requests.size(), 1u);
    const dialog_request& request = form.requests[0];
    EXPECT_EQ(request.title, "Test Dialog");
    ASSERT_EQ(request.items.size(), 2u);
    EXPECT_EQ(request.items[0].id, "name");
    EXPECT_EQ(request.items[0].label, "Name");
    EXPECT_EQ(request.items[0].type, dialog_item_type::edit);
    EXPECT_EQ(request.items[0].default_value, "Your Name");
    EXPECT_FALSE(request.items[0].require); // the sample says "required", which is not read
    EXPECT_EQ(request.items[1].type, dialog_item_type::droplist);
    EXPECT_EQ(request.items[1].options, (std::vector<std::string>{"male", "female"}));
    EXPECT_EQ(initial_option(request.items[1]), 1u);
}

TEST(script_engine, cancelled_dialog_sample_produces_nothing) {
    script_engine engine;
    scripted_form form;
    form.press_ok = false;
    std::string produced;
    ASSERT_EQ(engine.run_script(form, lf_only(dialog_sample), produced), 0) << engine.error_text();
    EXPECT_EQ(produced, "");
}

TEST(script_engine, dialog_skips_invalid_entries_and_sets_globals_in_order) {
    script_engine engine;
    scripted_form form;
    form.answers = {"1", "2", "3"};
    const std::string script =
        "<% local ok = dialog{title = 7, items = {"
        "{id = 'a', type = 'edit', require = 1},"
        "{id = 'bad', type = 'Edit'},"
        "{type = 'edit'},"
        "'not a table',"
        "{id = 5, type = 'dropdown', options = {'x', 2, {}, 'x'}, default = 'x'},"
        "{id = 'a', type = 'droplist'}}}"
        " nprint(ok, a, _G['5']) %>";
    std::string produced;
    ASSERT_EQ(engine.run_script(form, script, produced), 0) << engine.error_text();
    EXPECT_EQ(produced, "true32");
    const dialog_request& request = form.requests.at(0);
    EXPECT_EQ(request.title, "7");
    ASSERT_EQ(request.items.size(), 3u);
    EXPECT_TRUE(request.items[0].require);
    EXPECT_EQ(request.items[1].id, "5");
    EXPECT_EQ(request.items[1].options, (std::vector<std::string>{"x", "2", "x"}));
    EXPECT_EQ(initial_option(request.items[1]), 2u);
}

TEST(script_engine, cancelled_dialog_sets_nothing) {
    script_engine engine;
    scripted_form form;
    form.press_ok = false;
    std::string produced;
    ASSERT_EQ(engine.run_script(
                  form, "<% nprint(dialog{items = {{id = 'v', type = 'edit'}}}, v) %>", produced),
              0);
    EXPECT_EQ(produced, "falsenil");
}

TEST(script_form, ok_needs_every_required_field) {
    std::vector<dialog_item> items(2);
    items[1].require = true;
    EXPECT_FALSE(form_accepts(items, {"", "   "}));
    EXPECT_TRUE(form_accepts(items, {"", " x "}));
    EXPECT_EQ(trim_white_space(" \t a b \n"), "a b");
}

// Stops itself once it has watched the script for a while.
class impatient_form : public scripted_form {
  public:
    explicit impatient_form(script_engine& engine) : engine_(engine) {}
    void script_busy(std::chrono::milliseconds running_for) override {
        ++busy_calls;
        if (running_for >= std::chrono::milliseconds(20)) engine_.request_cancel();
    }
    int busy_calls = 0;

  private:
    script_engine& engine_;
};

TEST(script_engine, runaway_loops_are_stopped) {
    const std::string scripts[] = {
        "<% while true do end %>",
        // Catching the stop does not keep the script alive.
        "<% while true do pcall(function() while true do end end) end %>",
    };
    for (const std::string& script : scripts) {
        script_engine engine;
        impatient_form form(engine);
        std::string produced = "untouched";
        EXPECT_NE(engine.run_script(form, script, produced), 0) << script;
        EXPECT_EQ(engine.error_text(), "script stopped") << script;
        EXPECT_EQ(produced, "untouched");
        EXPECT_GT(form.busy_calls, 0);

        // A stopped engine runs the next script normally.
        scripted_form calm;
        ASSERT_EQ(engine.run_script(calm, "<% nprint('again') %>", produced), 0);
        EXPECT_EQ(produced, "again");
    }
}

TEST(script_engine, cancel_from_another_thread) {
    script_engine engine;
    scripted_form form;
    std::atomic<bool> done{false};
    // Asks again and again: a request that comes before the run starts is
    // cleared by it.
    std::thread stopper([&engine, &done] {
        while (!done.load()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            engine.request_cancel();
        }
    });
    std::string produced;
    int status = engine.run_script(form, "<% local n = 0 while true do n = n + 1 end %>", produced);
    done.store(true);
    stopper.join();
    EXPECT_NE(status, 0);
    EXPECT_EQ(engine.error_text(), "script stopped");
}

} // namespace
