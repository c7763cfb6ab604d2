#include "quarkle/quarkle_simulator.h"
#include "quarkle/usb_bus.h"
#include "quarkle_dlg.h"

#include <QtGlobal>
#include <memory>

namespace {

// VANTREL_QUARKLE_SIM=1 puts one simulated board where the USB buses
// would be, so that the dialog can be tried on a machine without a board.
std::unique_ptr<quarkle_bus> make_bus() {
    if (qgetenv("VANTREL_QUARKLE_SIM") != "1") return std::make_unique<usb_bus>();
    auto bus = std::make_unique<simulated_bus>();
    bus->plug(1, {'S', 'I', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 1});
    return bus;
}

} // namespace

void run_quarkle_dlg(QWidget* parent) {
    const std::unique_ptr<quarkle_bus> bus = make_bus();
    CQuarkleDlg(*bus, parent).exec();
}
