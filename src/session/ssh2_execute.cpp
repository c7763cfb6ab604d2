// The explorer's requests, carried out on the worker with the session's
// SFTP channel. Transfers report to the prompt window, which is the main
// frame with its progress dialog.

#include "sftp_remote.h"
#include "sftp_transfer.h"
#include "ssh2.h"

#include <memory>

namespace {

// The slot keeps its argument while the request runs; only the view's
// collect_request frees it, after the worker has handed the slot back.
std::pair<int, const request_argument*> pending_request(request_slot& slot) {
    std::lock_guard lock(slot.lock);
    return {slot.code, slot.argument.get()};
}

} // namespace

int ssh2::execute(std::string& message) {
    if (!sftp_) return 0;
    request_slot& slot = request();
    const auto [code, argument] = pending_request(slot);
    LIBSSH2_SFTP* const sftp = sftp_.get();
    switch (code) {
    case request_list: {
        auto listing = std::make_unique<sftp_listing>();
        if (!list_folder(sftp, static_cast<const list_argument&>(*argument), *listing, message))
            return 0;
        std::lock_guard lock(slot.lock);
        slot.listing = std::move(listing);
        return 1;
    }
    case request_download:
        return download(sftp, static_cast<const download_argument&>(*argument), prompts());
    case request_upload:
        return upload(sftp, static_cast<const upload_argument&>(*argument), prompts());
    case request_delete:
        return delete_entries(sftp, static_cast<const delete_argument&>(*argument), message);
    case request_modify:
        return modify_entry(sftp, static_cast<const modify_argument&>(*argument), message);
    case request_new_folder:
        return make_folder(sftp, static_cast<const new_folder_argument&>(*argument), message);
    default: return 0;
    }
}
