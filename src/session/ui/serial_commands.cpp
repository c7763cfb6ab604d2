#include "serial_commands.h"

#include "base/ui/frame_commands.h"
#include "base/ui/session_frame.h"
#include "base/ui/string_table.h"
#include "base_view.h"
#include "session/protocol.h"
#include "session/serial.h"
#include "session_commands.h"

#include <QAction>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <chrono>

namespace {

using namespace std::chrono_literals;

constexpr auto dtr_pulse = 100ms;
constexpr auto break_length = 250ms;

// The serial line of the active tab while it is connected.
serial* active_line(session_frame& frame, CBaseView** owner = nullptr) {
    CBaseView* view = active_session(frame);
    if (!view || view->state() != state_connected) return nullptr;
    if (owner) *owner = view;
    return view->serial_line();
}

void report(QWidget& parent, const serial& line) {
    QMessageBox::warning(&parent, tr_id(ids::caption_error),
                         tr_format(ids::serial_control_failed, line.control_error().c_str()));
}

// Runs `restore` on the line of `view` after `after`, unless the tab went.
template <class Restore>
void later(CBaseView& view, std::chrono::milliseconds after, Restore restore) {
    QTimer::singleShot(after, &view, [view = QPointer<CBaseView>(&view), restore] {
        if (serial* line = view ? view->serial_line() : nullptr) restore(*line);
    });
}

} // namespace

void refresh_serial_commands(session_frame& frame) {
    serial* line = active_line(frame);
    frame_commands& commands = frame.commands();
    for (const int id : {ID_SERIAL_DTR, ID_SERIAL_RTS, ID_SERIAL_PULSE_DTR, ID_SERIAL_BREAK})
        commands[id].setEnabled(line != nullptr);
    commands[ID_SERIAL_DTR].setChecked(line && line->dtr());
    commands[ID_SERIAL_RTS].setChecked(line && line->rts());
}

void bind_serial_commands(session_frame& frame) {
    frame_commands& commands = frame.commands();
    commands.bind(ID_SERIAL_DTR, [&frame] {
        if (serial* line = active_line(frame); line && !line->set_dtr(!line->dtr()))
            report(frame.dialog_parent(), *line);
        refresh_serial_commands(frame);
    });
    commands.bind(ID_SERIAL_RTS, [&frame] {
        if (serial* line = active_line(frame); line && !line->set_rts(!line->rts()))
            report(frame.dialog_parent(), *line);
        refresh_serial_commands(frame);
    });
    commands.bind(ID_SERIAL_PULSE_DTR, [&frame] {
        CBaseView* view = nullptr;
        serial* line = active_line(frame, &view);
        if (!line) return;
        const bool level = line->dtr();
        if (!line->set_dtr(!level)) {
            report(frame.dialog_parent(), *line);
            return;
        }
        later(*view, dtr_pulse, [level](serial& port) { port.set_dtr(level); });
    });
    commands.bind(ID_SERIAL_BREAK, [&frame] {
        CBaseView* view = nullptr;
        serial* line = active_line(frame, &view);
        if (!line) return;
        if (!line->set_break(true)) {
            report(frame.dialog_parent(), *line);
            return;
        }
        later(*view, break_length, [](serial& port) { port.set_break(false); });
    });
    auto* states = new QTimer(&frame.dialog_parent());
    states->setInterval(100);
    QObject::connect(states, &QTimer::timeout, &frame.dialog_parent(),
                     [&frame] { refresh_serial_commands(frame); });
    states->start();
    refresh_serial_commands(frame);
}
