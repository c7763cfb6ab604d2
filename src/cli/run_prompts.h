#pragma once
// How vantrel-run answers the questions a login asks (user name, password,
// a key's passphrase, a retry, an unknown host key). It never reads the
// terminal unless told to: without --interactive a question it cannot
// answer from the command line, the catalogue or VANTREL_PASSWORD fails the
// login with a message that says what to give; a key that needs a
// passphrase is skipped with a message, and the login goes on with the
// other keys and the password.

#include "platform/message_target.h"

#include <string>

struct host_group;

class run_prompts final : public message_target {
  public:
    // Jump hosts named by a catalogue host's name are looked up in `catalogue`.
    run_prompts(bool interactive, const host_group* catalogue)
        : interactive_(interactive), catalogue_(catalogue) {}

    void post(unsigned, std::uintptr_t, std::intptr_t) override {}
    std::intptr_t send(unsigned msg, std::uintptr_t wparam, std::intptr_t lparam,
                       std::stop_token stop) override;

  private:
    std::intptr_t answer_passphrase(std::intptr_t lparam) const;

    bool interactive_;
    const host_group* catalogue_;
    bool password_from_environment_used_ = false;
};
