#include "frame_leds.h"

#include <QGuiApplication>
#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

namespace {

// The X server's numbering of the lights in its core keyboard state.
constexpr std::uint32_t caps_led = 1u << 0;
constexpr std::uint32_t num_led = 1u << 1;
constexpr std::uint32_t scroll_led = 1u << 2;

struct free_reply {
    void operator()(void* reply) const { std::free(reply); }
};

} // namespace

// The connection is Qt's own; the offscreen platform offers the interface
// without one.
std::optional<lock_state> keyboard_leds() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) return std::nullopt;
    const std::unique_ptr<xcb_get_keyboard_control_reply_t, free_reply> reply(
        xcb_get_keyboard_control_reply(connection, xcb_get_keyboard_control(connection), nullptr));
    if (!reply) return std::nullopt;
    const std::uint32_t leds = reply->led_mask;
    return lock_state{(leds & caps_led) != 0, (leds & num_led) != 0, (leds & scroll_led) != 0};
}
