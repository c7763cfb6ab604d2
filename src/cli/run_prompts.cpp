#include "run_prompts.h"

#include "platform/messages.h"
#include "session/host_record.h"
#include "session/ssh2.h"
#include "session/ssh2_account.h"
#include "session/ssh2_host_key.h"
#include "session/ssh2_jump_route.h"
#include "session/ssh2_login_prompts.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <termios.h>
#include <unistd.h>

namespace {

// The environment variable a non-interactive run takes the password from,
// as CI systems hand over their secrets.
constexpr const char* password_variable = "VANTREL_PASSWORD";

void tell(const std::string& text) {
    std::fprintf(stderr, "vantrel-run: %s\n", text.c_str());
}

// Turns echo off on `fd` while it lives.
class hidden_input {
  public:
    explicit hidden_input(int fd) : fd_(fd) {
        if (tcgetattr(fd_, &saved_) != 0) return;
        termios quiet = saved_;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        active_ = tcsetattr(fd_, TCSAFLUSH, &quiet) == 0;
    }
    ~hidden_input() {
        if (active_) tcsetattr(fd_, TCSADRAIN, &saved_);
    }
    hidden_input(const hidden_input&) = delete;
    hidden_input& operator=(const hidden_input&) = delete;

  private:
    int fd_;
    termios saved_{};
    bool active_ = false;
};

// One line typed on the controlling terminal; nullopt without one.
std::optional<std::string> ask_terminal(const std::string& question, bool echo) {
    std::FILE* tty = std::fopen("/dev/tty", "r+");
    if (!tty) return std::nullopt;
    // Unbuffered: a secret typed here stays in no buffer of the stream.
    std::setvbuf(tty, nullptr, _IONBF, 0);
    std::string line;
    {
        // Echo goes off before the question shows: flushing the terminal's
        // input afterwards could drop an answer typed at once.
        std::optional<hidden_input> hidden;
        if (!echo) hidden.emplace(fileno(tty));
        std::fputs(question.c_str(), tty);
        std::fflush(tty);
        for (int c = std::fgetc(tty); c != EOF && c != '\n'; c = std::fgetc(tty))
            line += static_cast<char>(c);
    }
    if (!echo) std::fputc('\n', tty);
    std::fclose(tty);
    return line;
}

} // namespace

std::intptr_t run_prompts::send(unsigned msg, std::uintptr_t wparam, std::intptr_t lparam,
                                std::stop_token) {
    if (msg == WM_SSH2_HOST_KEY) {
        const auto* key = reinterpret_cast<const ssh2_host_key_prompt*>(lparam);
        if (!key || key->changed()) return host_key_refuse; // the transport tells why
        const std::string what = "the host key of " + key->host + " is not known (" +
                                 key->key_type + " " + key->fingerprint + ")";
        if (!interactive_) {
            tell(what + "; connect once with Vantrel or with --interactive, or add the key "
                        "to ~/.ssh/known_hosts");
            return host_key_refuse;
        }
        const auto answer = ask_terminal(what + ".\nAccept and remember it (r), accept once (o) "
                                                "or refuse (anything else)? ",
                                         true);
        if (answer == "r") return host_key_remember;
        if (answer == "o") return host_key_accept_once;
        return host_key_refuse;
    }
    if (msg == WM_SSH2_PASSPHRASE) return answer_passphrase(lparam);
    if (msg == WM_SSH2_KEY_UNPROTECTED) {
        const auto* notice = reinterpret_cast<const ssh2_key_notice*>(lparam);
        if (notice) {
            char mode[16];
            std::snprintf(mode, sizeof mode, "%04o", notice->mode);
            tell("the key " + notice->key_file + " is not used: others may read it (mode " + mode +
                 "); chmod 600 it");
        }
        return 0;
    }
    if (msg == WM_SSH2_JUMP_HOST) {
        auto* query = reinterpret_cast<jump_host_query*>(lparam);
        const host_record* host =
            query && catalogue_ ? find_ssh2_host_named(*catalogue_, query->name) : nullptr;
        if (!host) return 0;
        query->param = host->connection.ssh2;
        query->host_id = host->uuid;
        return 1;
    }
    if (wparam == 0) return 0;
    auto& transport = ssh2_account::from_wparam(wparam);
    const std::string host = transport.hostname();
    switch (msg) {
    case WM_SSH2_USERNAME: {
        if (!interactive_) {
            tell("the login to " + host + " needs a user name: give it as user@" + host);
            return 0;
        }
        const auto user = ask_terminal("User name for " + host + ": ", true);
        if (!user || user->empty()) return 0;
        transport.set_username(*user);
        return 1;
    }
    case WM_SSH2_PASSWORD: {
        // The environment's password is for the session's own host; a jump
        // host on the way is another server, which must not learn it.
        const bool own_host = dynamic_cast<const ssh2*>(&transport) != nullptr;
        const char* from_environment = std::getenv(password_variable);
        if (from_environment && own_host && !password_from_environment_used_) {
            password_from_environment_used_ = true;
            transport.set_password(from_environment);
            return 1;
        }
        if (!interactive_) {
            tell("the login of " + transport.username() + " to " + host +
                 " needs a password: set " + password_variable +
                 ", store it with the host in Vantrel, or run with --interactive");
            return 0;
        }
        const auto password =
            ask_terminal(transport.username() + "@" + host + "'s password: ", false);
        if (!password) return 0;
        transport.set_password(*password);
        return 1;
    }
    case WM_SSH2_AUTH_FAILED: {
        if (!interactive_) {
            tell("the server " + host + " refused the login of " + transport.username());
            return 0;
        }
        const auto again = ask_terminal("Login refused. Try again? [y/N] ", true);
        return again == "y" || again == "Y" ? 1 : 0;
    }
    default: return 0;
    }
}

// An empty answer skips the key, as ssh does; so does a run that may not
// ask, or has no terminal to ask on.
std::intptr_t run_prompts::answer_passphrase(std::intptr_t lparam) const {
    auto* prompt = reinterpret_cast<ssh2_passphrase_prompt*>(lparam);
    if (!prompt) return passphrase_cancelled;
    if (!interactive_) {
        tell("the key " + prompt->key_file +
             " needs a passphrase and is skipped: run with --interactive, or add it to "
             "ssh-agent");
        return passphrase_skip_key;
    }
    std::optional<std::string> answer =
        ask_terminal(std::string(prompt->retry ? "Wrong passphrase. " : "") + "Passphrase for " +
                         prompt->key_file + ": ",
                     false);
    if (!answer) tell("no terminal to ask for the passphrase of " + prompt->key_file);
    if (!answer || answer->empty()) return passphrase_skip_key;
    prompt->answer = std::move(*answer);
    return passphrase_given;
}
