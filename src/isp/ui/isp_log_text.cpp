#include "isp_log_text.h"

#include "base/ui/string_table.h"

namespace {

int text_id(isp_text text) {
    switch (text) {
    case isp_text::pages_beyond_list: return ids::isp_pages_beyond_list;
    case isp_text::open_port_failed: return ids::isp_open_port_failed;
    case isp_text::init_port_failed: return ids::isp_init_port_failed;
    case isp_text::sync_failed: return ids::isp_sync_failed;
    case isp_text::sync_done: return ids::isp_sync_done;
    case isp_text::unlocking: return ids::isp_unlocking;
    case isp_text::unlock_failed: return ids::isp_unlock_failed;
    case isp_text::unlock_done: return ids::isp_unlock_done;
    case isp_text::rdp_active: return ids::isp_rdp_active;
    case isp_text::erase_failed: return ids::isp_erase_failed;
    case isp_text::erase_done: return ids::isp_erase_done;
    case isp_text::program_ok: return ids::isp_program_ok;
    case isp_text::program_failed: return ids::isp_program_failed;
    case isp_text::verify_failed: return ids::isp_verify_failed;
    case isp_text::verify_ok: return ids::isp_verify_ok;
    case isp_text::program_finished: return ids::isp_program_finished;
    case isp_text::read_ok: return ids::isp_read_ok;
    case isp_text::read_block_failed: return ids::isp_read_block_failed;
    case isp_text::read_finished: return ids::isp_read_finished;
    case isp_text::create_failed: return ids::isp_create_failed;
    }
    return 0;
}

} // namespace

// Each text takes at most one argument: a path ("%s") or a number (a result
// code or an address); the texts without one ignore it.
QString isp_log_text(const isp_log_line& line) {
    const int id = text_id(line.text);
    const QString text = line.text == isp_text::create_failed
                             ? tr_format(id, line.path.c_str())
                             : tr_format(id, static_cast<unsigned>(line.value));
    return with_reason(text, QString::fromStdString(line.reason));
}
