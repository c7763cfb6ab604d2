#pragma once
// The one remote file operation an explorer session has in flight. The
// status hands the slot back and forth: the view submits (idle -> pending),
// the worker has the transport execute it (pending -> running -> done)
// outside the lock, and the view collects the result (done -> idle).

#include <memory>
#include <mutex>
#include <string>

enum request_status : int {
    request_idle = 0,
    request_pending = 1,
    request_running = 2,
    request_done = 3,
};

// Base of the code-specific records a request carries in and brings back.
struct request_argument {
    virtual ~request_argument() = default;
};

struct request_listing {
    virtual ~request_listing() = default;
};

struct request_slot {
    std::mutex lock;
    int code = 0;
    std::unique_ptr<request_argument> argument;
    std::unique_ptr<request_listing> listing; // the result of a listing request
    int status = request_idle;
    int result = 0;      // 1 done, 0 failed
    std::string message; // why a request failed
};
