#pragma once
// The register refresh on its worker thread: every register of the map is
// read in key order; after each the number done is posted to the window as
// WM_QUARKLE_PROGRESS, and WM_QUARKLE_LOADED is posted at the end.

#include "register_map.h"

#include <atomic>

class message_target;
struct quarkle_device;

enum : unsigned {
    WM_QUARKLE_PROGRESS = 0x8D2, // wparam: registers done
    WM_QUARKLE_LOADED = 0x8D3,
};

// Failed reads are left out of `values`. Clearing `running` ends the
// refresh after the register being read.
void refresh_registers(quarkle_device& device, register_values& values, message_target& window,
                       const std::atomic<bool>& running);
