#include "quarkle/usb_bus.h"
#include "quarkle_dlg.h"

void run_quarkle_dlg(QWidget* parent) {
    usb_bus bus;
    CQuarkleDlg(bus, parent).exec();
}
