#pragma once
// The login of an SSH2 session whose handshake is done, in OpenSSH's order
// among the methods the server offers: public keys (first every key the
// agent holds, then the identity files), keyboard-interactive, then the
// password. A method that fails hands over to the next; only when all of
// them failed is the user asked whether to try again.

#include "protocol_param.h"

#include <cstdint>
#include <functional>
#include <libssh2.h>
#include <string>
#include <vector>

class ssh2_login {
  public:
    enum class result { success, refused, cancelled, connection_lost };
    // Sends a question to the prompts window and waits for the answer.
    using asker = std::function<std::intptr_t(unsigned msg, std::intptr_t lparam)>;

    // `param` is the transport's own: the prompts fill in its user name and
    // password. `identity_files` are tried in order after the agent's keys.
    ssh2_login(LIBSSH2_SESSION* session, ssh2_param& param, std::string host,
               std::vector<std::string> identity_files, asker ask);

    result run();

  private:
    enum class outcome { success, failed, gone };

    outcome try_publickey();
    outcome try_agent();
    outcome try_identity_file(const std::string& path, bool& cancelled);
    outcome try_keyboard_interactive();
    // The password method, asking again after each refusal as long as the
    // user chooses to retry: success, failed (the user gave up) or gone.
    outcome password_rounds(bool& cancelled);
    static outcome judge(int rc);

    LIBSSH2_SESSION* const session_;
    ssh2_param& param_;
    const std::string host_;
    const std::vector<std::string> identity_files_;
    const asker ask_;
};
