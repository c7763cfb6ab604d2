/*
 * Reads each register of the map in order and keeps only the values read with quarkle_ok. A
 * progress count is posted after every attempt. Clearing running stops the loop between registers,
 * but WM_QUARKLE_LOADED is still posted.
 */
#include "quarkle_refresh.h"

#include "platform/message_target.h"
#include "quarkle_requests.h"

void refresh_registers(quarkle_device& device, register_values& values, message_target& window,
                       const std::atomic<bool>& running) {
    std::uintptr_t done = 0;
    for (const auto& [id, limits] : register_map()) {
        if (!running) break;
        std::uint16_t value = 0;
        if (read_register(device, id, value) == quarkle_ok) values.emplace_back(id, value);
        window.post(WM_QUARKLE_PROGRESS, ++done, 0);
    }
    window.post(WM_QUARKLE_LOADED, 0, 0);
}
