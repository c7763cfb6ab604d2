#pragma once
// The main frame's side of the questions an SSH2 worker asks: the user
// name, the password, whether to retry a refused login, the host key, a
// key's passphrase and keyboard-interactive questions, and the notice of
// a key file others may read.
// Each runs its dialog on the UI thread while the worker waits.

#include <cstdint>
#include <functional>
#include <optional>
#include <set>

class QWidget;
class host_param;
class ssh2_account;

// The logins told to try again: the next password prompt of each says that
// the last password was refused. The worker asks for the password right
// after the answer, so an entry lives only that long.
using ssh2_retries = std::set<const ssh2_account*>;

struct ssh2_prompt_context {
    QWidget* parent = nullptr;
    // "Save user name" and "Save password" write into this catalogue ...
    host_param* hosts = nullptr;
    // ... and this marks it changed, so it gets saved.
    std::function<void()> hosts_changed;
    // True once the worker stopped waiting for the answer, or the frame
    // stopped answering. The dialog's own event loop may have stopped or
    // closed the session meanwhile, so the transport is then not touched
    // any more.
    std::function<bool()> closed;
    // Kept by the window across the prompts; without it every password
    // prompt is a first one.
    ssh2_retries* retries = nullptr;
};

// The answer for WM_SSH2_USERNAME, WM_SSH2_PASSWORD, WM_SSH2_AUTH_FAILED,
// WM_SSH2_HOST_KEY, WM_SSH2_PASSPHRASE, WM_SSH2_KEYBOARD,
// WM_SSH2_KEY_UNPROTECTED and WM_SSH2_JUMP_HOST (wparam is the ssh2_account
// the login is for; 0 without one); nullopt for any other message.
std::optional<std::intptr_t> answer_ssh2_prompt(unsigned msg, std::uintptr_t wparam,
                                                std::intptr_t lparam,
                                                const ssh2_prompt_context& context);
