#include "session_end_text.h"

#include "base/ui/string_table.h"

namespace {

QString cause_text(const session_end& end) {
    using cause = session_end::cause;
    const char* subject = end.subject.c_str();
    switch (end.what) {
    case cause::none: return {};
    case cause::name_not_found: return tr_format(ids::session_name_not_found, subject);
    case cause::connect_failed:
        return tr_format(ids::session_connect_failed, end.system.c_str(), subject,
                         static_cast<unsigned>(end.port));
    case cause::handshake_failed:
        return with_reason(tr_format(ids::session_handshake_failed, subject),
                           QString::fromStdString(end.system));
    case cause::host_key_changed: return tr_format(ids::session_host_key_changed, subject);
    case cause::login_refused: return tr_id(ids::session_login_refused);
    case cause::open_failed:
        return tr_format(ids::session_open_failed, subject, end.system.c_str());
    case cause::no_device: return tr_format(ids::session_no_device, subject);
    case cause::device_removed: return tr_format(ids::session_device_removed, subject);
    case cause::closed_by_peer: return tr_format(ids::session_closed_by_peer, subject);
    case cause::connection_lost:
        return with_reason(tr_format(ids::session_connection_lost, subject),
                           QString::fromStdString(end.system));
    case cause::no_reply: return tr_id(ids::session_no_reply);
    case cause::jump_refused:
        return with_reason(
            tr_format(ids::session_jump_refused, subject, static_cast<unsigned>(end.port)),
            QString::fromStdString(end.system));
    case cause::jump_loop: return tr_format(ids::session_jump_loop, subject);
    }
    return {};
}

} // namespace

// A failure on the way names the jump host where it happened.
QString session_end_text(const session_end& end) {
    const QString text = cause_text(end);
    if (end.hop.empty() || text.isEmpty()) return text;
    return tr_format(ids::session_at_jump_host, end.hop.c_str(), text.toUtf8().constData());
}
