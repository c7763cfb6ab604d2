#pragma once
// The echo transport under a session tab, to see whether its capture has
// been played.

#include "session/echo.h"
#include "session/protocol.h"
#include "session/ui/base_view.h"

namespace test_support {

// Null while the tab has no transport, and for a transport of another kind.
inline const echo* echo_of(const CBaseView& view) {
    const protocol* session = view.transport();
    return session ? dynamic_cast<const echo*>(&session->get_transport()) : nullptr;
}

} // namespace test_support
