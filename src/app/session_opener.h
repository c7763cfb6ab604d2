#pragma once
// Whoever opens session tabs: the main frame in the program, a recorder in
// tests. The default-session record opens its start-up sessions through it.

#include "session/host_record.h"

class session_opener {
  public:
    virtual ~session_opener() = default;
    virtual void open_session(const host_record& host) = 0;
};
