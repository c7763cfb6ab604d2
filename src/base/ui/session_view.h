#pragma once
// What the main frame needs of a session tab's view, whatever its kind:
// start its transport, reach its window messages, and know its host.

#include "platform/message_target.h"
#include "session/host_record.h"

class QWidget;

class session_view {
  public:
    virtual ~session_view() = default;
    virtual QWidget& widget() = 0;
    // Makes the transport when there is none yet and starts it.
    virtual bool start() = 0;
    virtual const host_record& host() const = 0;
    virtual message_target& messages() = 0;
};
