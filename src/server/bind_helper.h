#pragma once
// The program's side of vantrel-bind: starts the helper on a socket pair
// of its own, asks it for one bound socket at a time and receives it. The
// helper ends when this object closes its end of the pair.

#include "bind_request.h"
#include "platform/unique_fd.h"

#include <cstddef>
#include <string>
#include <sys/types.h>

class bind_helper {
  public:
    // The helper did not answer: it refused its pair, or is gone.
    static constexpr int gone = -2;

    // Where the helper is: beside the program (a build tree), else in
    // ../libexec/vantrel/ from it (an installed program); the latter when
    // it is in neither, for the user to be told where it belongs.
    static std::string path();
    // Looks for the helper at `path` instead; empty goes back to path()'s
    // own search. For tests.
    static void set_path(std::string path);

    bind_helper() = default;
    ~bind_helper();
    bind_helper(const bind_helper&) = delete;
    bind_helper& operator=(const bind_helper&) = delete;

    // Starts the helper at `program`; false, with errno, when it cannot run.
    bool start(const std::string& program);

    struct answer {
        int status = gone; // 0, bind_wire::refused, gone, or the helper's errno
        platform::unique_fd socket;
    };
    answer ask(const bind_wire::request& request) { return ask(&request, sizeof request); }
    // Sends `length` bytes as one request, as they are.
    answer ask(const void* request, std::size_t length);

    pid_t pid() const { return pid_; }
    // Closes the pair and waits for the helper to end: its exit status, -1
    // when it had to be killed.
    int finish();

  private:
    platform::unique_fd pair_;
    pid_t pid_ = -1;
};
