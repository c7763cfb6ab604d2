// vantrel-run: runs a Lua script against a session without a window, for
// test benches and CI. The session is named on the command line or opened
// by the script with connect{...}; the script's exit(code) is the exit
// status.

#include "app/connect_target.h"
#include "app/headless_session.h"
#include "app/param_store.h"
#include "app/script_engine.h"
#include "platform/config_folder.h"
#include "run_prompts.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int exit_script_failed = 1;
constexpr int exit_usage = 2;
constexpr int exit_no_connection = 3;

struct options {
    std::string kind; // ssh, telnet, serial, host, echo; empty when the script connects
    std::string target;
    std::string capture;
    bool echo = false;
    bool interactive = false;
    int connect_timeout = 30;
    std::string script;
    std::vector<std::string> args;
};

void usage(std::FILE* out) {
    std::fputs("usage: vantrel-run [--ssh USER@HOST[:PORT] | --telnet HOST[:PORT] |\n"
               "                    --serial DEVICE[,BAUD[,8N1]] | --host NAME | --replay FILE]\n"
               "                   [--echo] [--capture FILE] [--interactive] [--timeout SECONDS]\n"
               "                   SCRIPT.lua [ARGS...]\n"
               "Runs SCRIPT.lua against the session and exits with the script's exit(code).\n"
               "  --host NAME      a host of Vantrel's catalogue\n"
               "  --replay FILE    an echo session replaying the capture FILE\n"
               "  --echo           copy the received text to standard output\n"
               "  --capture FILE   write the received bytes to FILE (for vantrel-replay)\n"
               "  --interactive    ask on the terminal for what a login lacks\n"
               "  --timeout S      give up connecting after S seconds (default 30)\n"
               "Exit status: the script's, 1 when it failed, 2 for wrong usage, 3 when the\n"
               "connection named on the command line could not be made.\n",
               out);
}

bool parse_options(int argc, char** argv, options& opt) {
    static constexpr std::pair<std::string_view, const char*> targets[] = {
        {"--ssh", "ssh"},   {"--telnet", "telnet"}, {"--serial", "serial"},
        {"--host", "host"}, {"--replay", "echo"},
    };
    int i = 1;
    for (; i < argc && opt.script.empty(); ++i) {
        const std::string_view arg = argv[i];
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "vantrel-run: %s needs a value\n", argv[i]);
                return false;
            }
            into = argv[++i];
            return true;
        };
        bool known = false;
        for (const auto& [name, kind] : targets) {
            if (arg != name) continue;
            if (!opt.kind.empty()) {
                std::fputs("vantrel-run: name only one connection\n", stderr);
                return false;
            }
            opt.kind = kind;
            if (!value(opt.target)) return false;
            known = true;
        }
        if (known) continue;
        if (arg == "--help" || arg == "-h") {
            usage(stdout);
            std::exit(0);
        } else if (arg == "--echo") {
            opt.echo = true;
        } else if (arg == "--interactive") {
            opt.interactive = true;
        } else if (arg == "--capture") {
            if (!value(opt.capture)) return false;
        } else if (arg == "--timeout") {
            std::string text;
            if (!value(text)) return false;
            opt.connect_timeout = std::atoi(text.c_str());
            if (opt.connect_timeout < 1 || opt.connect_timeout > 3600) {
                std::fputs("vantrel-run: --timeout needs seconds from 1 to 3600\n", stderr);
                return false;
            }
        } else if (arg.starts_with("-")) {
            std::fprintf(stderr, "vantrel-run: unknown option %s\n", argv[i]);
            return false;
        } else {
            opt.script = arg;
        }
    }
    for (; i < argc; ++i)
        opt.args.emplace_back(argv[i]);
    if (opt.script.empty()) {
        usage(stderr);
        return false;
    }
    return true;
}

bool read_file(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream content;
    content << in.rdbuf();
    text = content.str();
    return true;
}

// The catalogue is read, never written: a run changes no setting.
class no_save final : public save_timer {
  public:
    void start(std::chrono::milliseconds, std::function<void()>) override {}
    void stop() override {}
    bool pending() const override { return false; }
};

// A headless run has nobody to show a form to: dialog() is cancelled.
class no_form final : public script_form {
  public:
    bool ask(const dialog_request&, std::vector<std::string>&) override {
        std::fputs("vantrel-run: dialog() is cancelled: there is no window\n", stderr);
        return false;
    }
};

void write_out(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    options opt;
    if (!parse_options(argc, argv, opt)) return exit_usage;
    std::string code;
    if (!read_file(opt.script, code)) {
        std::fprintf(stderr, "vantrel-run: cannot read %s\n", opt.script.c_str());
        return exit_usage;
    }

    no_save timer;
    param_store settings(platform::config_folder(), timer);
    settings.load();
    run_prompts prompts(opt.interactive, &settings.host_manager().root());
    headless_session::options session_options;
    session_options.catalogue = &settings.host_manager().root();
    session_options.prompts = &prompts;
    session_options.mirror = opt.echo ? stdout : nullptr;
    session_options.capture = opt.capture;
    session_options.connect_timeout = std::chrono::seconds(opt.connect_timeout);
    session_options.log = [](std::string_view line) {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    };
    headless_session session(session_options);

    if (!opt.kind.empty()) {
        const std::string error = session.connect(opt.kind, opt.target);
        if (!error.empty()) {
            std::fprintf(stderr, "vantrel-run: %s: %s\n", opt.target.c_str(), error.c_str());
            return exit_no_connection;
        }
    }
    script_engine engine;
    no_form form;
    const script_outcome outcome =
        engine.run_program(form, &session, code, opt.script, opt.args, write_out);
    if (!outcome.error.empty()) {
        std::fprintf(stderr, "vantrel-run: %s\n", outcome.error.c_str());
        return exit_script_failed;
    }
    return outcome.status;
}
