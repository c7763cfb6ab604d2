#pragma once
// What the SSH2 login asks beside the user name and the password. Each is
// sent to the prompts window with wparam = the ssh2 transport and lparam
// pointing to one of these; the window answers on the UI thread while the
// worker waits. Answers are secrets: the worker wipes them once used, and
// nothing here is ever stored.

#include <cstdint>
#include <string>
#include <vector>

// WM_SSH2_PASSPHRASE: passphrase_given with `answer` filled;
// passphrase_cancelled leaves this key and the key files after it;
// passphrase_skip_key leaves only this one, for a window that cannot ask
// and lets the other keys have their turn.
inline constexpr std::intptr_t passphrase_cancelled = 0;
inline constexpr std::intptr_t passphrase_given = 1;
inline constexpr std::intptr_t passphrase_skip_key = 2;

struct ssh2_passphrase_prompt {
    std::string key_file;
    bool retry = false; // the passphrase given before did not open the key
    std::string answer;
};

// WM_SSH2_KEYBOARD: one round of keyboard-interactive questions; 1 with one
// answer per question, 0 when cancelled.
struct ssh2_keyboard_prompt {
    struct question {
        std::string text;
        bool echo = false; // the answer may be shown as it is typed
    };
    std::string host;
    std::string name;        // the server's title for the round; may be empty
    std::string instruction; // may be empty
    std::vector<question> questions;
    std::vector<std::string> answers;
};

// WM_SSH2_KEY_UNPROTECTED: a key file was not used because group or others
// may read it; the answer is ignored.
struct ssh2_key_notice {
    std::string key_file;
    unsigned mode = 0;
};

// Overwrites a secret before its memory is given back.
void wipe(std::string& secret);
