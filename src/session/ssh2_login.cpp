#include "ssh2_login.h"

#include "platform/messages.h"
#include "ssh2_handles.h"
#include "ssh2_key_file.h"
#include "ssh2_login_prompts.h"

#include <cstdlib>
#include <cstring>
#include <set>
#include <sstream>
#include <string_view>

namespace {

// How often a wrong passphrase is asked again before the key is left.
constexpr int passphrase_attempts = 3;

std::set<std::string, std::less<>> methods_of(const char* list) {
    std::set<std::string, std::less<>> methods;
    std::istringstream in(list ? list : "");
    for (std::string method; std::getline(in, method, ',');)
        methods.insert(method);
    return methods;
}

// Results that say the connection itself broke, rather than that a method
// or a key was refused.
bool connection_broke(int rc) {
    switch (rc) {
    case LIBSSH2_ERROR_SOCKET_SEND:
    case LIBSSH2_ERROR_SOCKET_RECV:
    case LIBSSH2_ERROR_SOCKET_DISCONNECT:
    case LIBSSH2_ERROR_SOCKET_TIMEOUT:
    case LIBSSH2_ERROR_TIMEOUT:
    case LIBSSH2_ERROR_BAD_SOCKET:
    case LIBSSH2_ERROR_DECRYPT:
    case LIBSSH2_ERROR_INVALID_MAC:
    case LIBSSH2_ERROR_PROTO: return true;
    default: return false;
    }
}

// The keyboard-interactive callback's view of its login, through the
// session's context.
struct keyboard_round {
    const ssh2_login::asker& ask;
    const std::string& host;
    bool cancelled = false;
};

// Answers are copied into memory the library frees; our copies are wiped.
// A cancelled round answers with empty texts, which the server refuses.
void answer_round(const char* name, int name_len, const char* instruction, int instruction_len,
                  int count, const LIBSSH2_USERAUTH_KBDINT_PROMPT* prompts,
                  LIBSSH2_USERAUTH_KBDINT_RESPONSE* responses, void** abstract) {
    auto& round =
        *static_cast<keyboard_round*>(static_cast<ssh2_session_context*>(*abstract)->keyboard);
    ssh2_keyboard_prompt prompt;
    prompt.host = round.host;
    prompt.name.assign(name, static_cast<std::size_t>(std::max(name_len, 0)));
    prompt.instruction.assign(instruction, static_cast<std::size_t>(std::max(instruction_len, 0)));
    for (int i = 0; i < count; ++i)
        prompt.questions.push_back(
            {std::string(prompts[i].text, prompts[i].length), prompts[i].echo != 0});
    const bool answered =
        count <= 0 || (!round.cancelled &&
                       round.ask(WM_SSH2_KEYBOARD, reinterpret_cast<std::intptr_t>(&prompt)) &&
                       prompt.answers.size() == static_cast<std::size_t>(count));
    if (!answered) round.cancelled = true;
    for (int i = 0; i < count; ++i) {
        const std::string empty;
        const std::string& answer = answered ? prompt.answers[i] : empty;
        responses[i].text = static_cast<char*>(std::malloc(answer.size() + 1));
        if (!responses[i].text) {
            responses[i].length = 0;
            continue;
        }
        std::memcpy(responses[i].text, answer.data(), answer.size());
        responses[i].length = static_cast<unsigned>(answer.size());
    }
    for (std::string& answer : prompt.answers)
        wipe(answer);
}

struct agent_free {
    void operator()(LIBSSH2_AGENT* agent) const {
        libssh2_agent_disconnect(agent);
        libssh2_agent_free(agent);
    }
};

} // namespace

void wipe(std::string& secret) {
    volatile char* bytes = secret.data();
    for (std::size_t i = 0; i < secret.size(); ++i)
        bytes[i] = 0;
    secret.clear();
}

ssh2_login::ssh2_login(LIBSSH2_SESSION* session, ssh2_param& param, std::string host,
                       std::vector<std::string> identity_files, asker ask)
    : session_(session), param_(param), host_(std::move(host)),
      identity_files_(std::move(identity_files)), ask_(std::move(ask)) {}

// A stored password goes before keyboard-interactive: a host saved with
// its password logs in without a question, as it always has. The password
// method asks again after a refusal by itself, so it ends the round.
ssh2_login::result ssh2_login::run() {
    if (param_.username.empty() && !ask_(WM_SSH2_USERNAME, 0)) return result::cancelled;
    for (;;) {
        const auto& user = param_.username;
        const char* list =
            libssh2_userauth_list(session_, user.data(), static_cast<unsigned>(user.size()));
        if (!list)
            return libssh2_userauth_authenticated(session_) ? result::success
                                                            : result::connection_lost;
        const auto offered = methods_of(list);
        std::vector<std::string_view> order = {"publickey", "keyboard-interactive", "password"};
        if (!param_.password.empty()) std::swap(order[1], order[2]);
        for (const std::string_view method : order) {
            if (!offered.contains(method)) continue;
            bool cancelled = false;
            const outcome tried = method == "publickey"  ? try_publickey()
                                  : method == "password" ? password_rounds(cancelled)
                                                         : try_keyboard_interactive();
            if (tried == outcome::success) return result::success;
            if (tried == outcome::gone) return result::connection_lost;
            if (method == "password") return cancelled ? result::cancelled : result::refused;
        }
        if (!ask_(WM_SSH2_AUTH_FAILED, 0)) return result::refused;
    }
}

// Cancelling a passphrase leaves the remaining key files too; a skipped
// key leaves only itself.
ssh2_login::outcome ssh2_login::try_publickey() {
    if (const outcome agent = try_agent(); agent != outcome::failed) return agent;
    for (const std::string& path : identity_files_) {
        bool cancelled = false;
        if (const outcome tried = try_identity_file(path, cancelled); tried != outcome::failed)
            return tried;
        if (cancelled) break;
    }
    return outcome::failed;
}

// No agent, or an agent without keys, is no failure: the next method follows.
ssh2_login::outcome ssh2_login::try_agent() {
    const char* socket = std::getenv("SSH_AUTH_SOCK");
    if (!socket || !*socket) return outcome::failed;
    const std::unique_ptr<LIBSSH2_AGENT, agent_free> agent(libssh2_agent_init(session_));
    if (!agent) return outcome::failed;
    libssh2_agent_set_identity_path(agent.get(), socket);
    if (libssh2_agent_connect(agent.get()) != 0 || libssh2_agent_list_identities(agent.get()) != 0)
        return outcome::failed;
    libssh2_agent_publickey* identity = nullptr;
    while (libssh2_agent_get_identity(agent.get(), &identity, identity) == 0) {
        const outcome tried =
            judge(libssh2_agent_userauth(agent.get(), param_.username.c_str(), identity));
        if (tried != outcome::failed) return tried;
    }
    return outcome::failed;
}

// A key others may read is refused with a notice naming it; an encrypted
// one asks for its passphrase, again after a wrong one, up to three times.
ssh2_login::outcome ssh2_login::try_identity_file(const std::string& path, bool& cancelled) {
    const key_file_check check = inspect_key_file(path);
    switch (check.state) {
    case key_file_state::missing:
    case key_file_state::not_a_key: return outcome::failed;
    case key_file_state::unprotected: {
        ssh2_key_notice notice{path, check.mode};
        ask_(WM_SSH2_KEY_UNPROTECTED, reinterpret_cast<std::intptr_t>(&notice));
        return outcome::failed;
    }
    case key_file_state::plain:
        return judge(libssh2_userauth_publickey_fromfile_ex(
            session_, param_.username.data(), static_cast<unsigned>(param_.username.size()),
            nullptr, path.c_str(), ""));
    case key_file_state::encrypted: break;
    }
    ssh2_passphrase_prompt prompt{path, false, {}};
    for (int attempt = 0; attempt < passphrase_attempts; ++attempt) {
        const std::intptr_t answer =
            ask_(WM_SSH2_PASSPHRASE, reinterpret_cast<std::intptr_t>(&prompt));
        if (answer == passphrase_skip_key) return outcome::failed;
        if (answer == passphrase_cancelled) {
            cancelled = true;
            return outcome::failed;
        }
        const int rc = libssh2_userauth_publickey_fromfile_ex(
            session_, param_.username.data(), static_cast<unsigned>(param_.username.size()),
            nullptr, path.c_str(), prompt.answer.c_str());
        wipe(prompt.answer);
        if (rc != LIBSSH2_ERROR_FILE) return judge(rc);
        prompt.retry = true; // the key did not open with that passphrase
    }
    return outcome::failed;
}

ssh2_login::outcome ssh2_login::try_keyboard_interactive() {
    auto* context = static_cast<ssh2_session_context*>(*libssh2_session_abstract(session_));
    if (!context) return outcome::failed;
    keyboard_round round{ask_, host_};
    context->keyboard = &round;
    const int rc = libssh2_userauth_keyboard_interactive_ex(
        session_, param_.username.data(), static_cast<unsigned>(param_.username.size()),
        answer_round);
    context->keyboard = nullptr;
    return judge(rc);
}

ssh2_login::outcome ssh2_login::password_rounds(bool& cancelled) {
    for (;;) {
        if (param_.password.empty() && !ask_(WM_SSH2_PASSWORD, 0)) {
            cancelled = true;
            return outcome::failed;
        }
        const int rc = libssh2_userauth_password_ex(
            session_, param_.username.data(), static_cast<unsigned>(param_.username.size()),
            param_.password.data(), static_cast<unsigned>(param_.password.size()), nullptr);
        const outcome tried = judge(rc);
        if (tried != outcome::failed) return tried;
        if (!ask_(WM_SSH2_AUTH_FAILED, 0)) return outcome::failed;
        param_.password.clear();
    }
}

ssh2_login::outcome ssh2_login::judge(int rc) {
    if (rc == 0) return outcome::success;
    return connection_broke(rc) ? outcome::gone : outcome::failed;
}
