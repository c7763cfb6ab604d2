#include "transfer_commands.h"

#include "app/param_store.h"
#include "base/ui/frame_commands.h"
#include "base/ui/session_frame.h"
#include "base/ui/string_table.h"
#include "base_view.h"
#include "line_transfer_dlg.h"
#include "session/protocol.h"
#include "session_commands.h"
#include "terminal/terminal_session.h"
#include "transfer/make_transfer.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>
#include <optional>

namespace {

struct transfer_command {
    int id;
    transfer_protocol protocol;
    bool sending;
};

// Receiving XMODEM asks for CRCs and falls back to sums by itself, and a
// sender follows whichever the receiver asks for; only the block size is
// the sender's choice.
constexpr transfer_command transfer_commands[] = {
    {ID_TRANSFER_SEND_XMODEM, transfer_protocol::xmodem_crc, true},
    {ID_TRANSFER_SEND_XMODEM_1K, transfer_protocol::xmodem_1k, true},
    {ID_TRANSFER_RECEIVE_XMODEM, transfer_protocol::xmodem_crc, false},
    {ID_TRANSFER_SEND_YMODEM, transfer_protocol::ymodem, true},
    {ID_TRANSFER_RECEIVE_YMODEM, transfer_protocol::ymodem, false},
    {ID_TRANSFER_SEND_ZMODEM, transfer_protocol::zmodem, true},
    {ID_TRANSFER_RECEIVE_ZMODEM, transfer_protocol::zmodem, false},
};

QString first_folder(param_store& store) {
    const std::string& folder = store.common_options().transfer_folder;
    return folder.empty() ? QDir::homePath() : QString::fromStdString(folder);
}

bool batch(transfer_protocol protocol) {
    return protocol == transfer_protocol::ymodem || protocol == transfer_protocol::zmodem;
}

// Asks what to send, or where to receive; nothing when the user declined.
std::optional<transfer_request> ask_request(QWidget& parent, transfer_protocol protocol,
                                            bool sending, const QString& folder) {
    transfer_request request{protocol, sending, {}, {}};
    if (sending) {
        QStringList files;
        if (batch(protocol))
            files =
                QFileDialog::getOpenFileNames(&parent, tr_id(ids::transfer_choose_send), folder);
        else
            files << QFileDialog::getOpenFileName(&parent, tr_id(ids::transfer_choose_send),
                                                  folder);
        files.removeAll(QString());
        if (files.isEmpty()) return std::nullopt;
        for (const QString& file : files)
            request.files.push_back(file.toStdString());
        return request;
    }
    const QString target =
        batch(protocol)
            ? QFileDialog::getExistingDirectory(&parent, tr_id(ids::transfer_choose_folder), folder)
            : QFileDialog::getSaveFileName(&parent, tr_id(ids::transfer_choose_save), folder);
    if (target.isEmpty()) return std::nullopt;
    request.target = target.toStdString();
    return request;
}

// Lends the view's line to the transfer and shows its progress.
void run_transfer(CBaseView& view, const transfer_request& request) {
    protocol* line = view.transport();
    if (!line) return;
    const std::shared_ptr<transfer_engine> engine = make_transfer(request);
    if (!line->transfer().begin(engine)) {
        QMessageBox::information(&view, tr_id(ids::caption_information), tr_id(ids::transfer_busy));
        return;
    }
    auto* progress = new CLineTransferDlg(engine, &view);
    progress->show();
}

bool serves_transfers(const CBaseView* view) {
    return view && view->host().view_kind == view_terminal && view->state() == state_connected;
}

} // namespace

void refresh_transfer_commands(session_frame& frame) {
    CBaseView* view = active_session(frame);
    const bool enabled = serves_transfers(view);
    for (const transfer_command& command : transfer_commands)
        frame.commands()[command.id].setEnabled(enabled);
    terminal_session* terminal = view ? view->terminal_core() : nullptr;
    QAction& stamps = frame.commands()[ID_EDIT_TIME_STAMPS];
    stamps.setEnabled(terminal != nullptr);
    stamps.setChecked(terminal && terminal->time_stamps());
}

void bind_transfer_commands(session_frame& frame, param_store& store) {
    for (const transfer_command& command : transfer_commands) {
        frame.commands().bind(command.id, [&frame, &store, command] {
            CBaseView* view = active_session(frame);
            if (!serves_transfers(view)) return;
            const auto request = ask_request(frame.dialog_parent(), command.protocol,
                                             command.sending, first_folder(store));
            if (request) run_transfer(*view, *request);
        });
    }
    // Time stamps belong with what the line brings: a switch per tab.
    frame.commands()[ID_EDIT_TIME_STAMPS].setCheckable(true);
    frame.commands().bind(ID_EDIT_TIME_STAMPS, [&frame] {
        CBaseView* view = active_session(frame);
        if (terminal_session* terminal = view ? view->terminal_core() : nullptr)
            terminal->set_time_stamps(!terminal->time_stamps());
        refresh_transfer_commands(frame);
    });
    auto* states = new QTimer(&frame.dialog_parent());
    states->setInterval(100);
    QObject::connect(states, &QTimer::timeout, &frame.dialog_parent(),
                     [&frame] { refresh_transfer_commands(frame); });
    states->start();
    refresh_transfer_commands(frame);
}

// The far side holds the line until the user has answered: what it sent
// meanwhile is dropped, and a "no" tells it to stop.
void offer_line_transfers(CBaseView& view, param_store& store) {
    QObject::connect(&view, &CBaseView::zmodem_detected, &view, [&view, &store](bool we_send) {
        protocol* line = view.transport();
        if (!line) return;
        if (!store.common_options().zmodem_autostart) {
            line->transfer().set_autostart(false);
            line->transfer().decline();
            return;
        }
        const auto request =
            ask_request(view, transfer_protocol::zmodem, we_send, first_folder(store));
        if (request)
            run_transfer(view, *request);
        else
            line->transfer().decline();
    });
}
