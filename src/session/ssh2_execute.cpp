// The explorer's requests, carried out with the session's SFTP channel.
// Transfers report to the prompts window, which is the main frame with its
// progress dialog.

#include "sftp_remote.h"
#include "sftp_transfer.h"
#include "ssh2.h"

#include <memory>

int ssh2::execute(int code, const request_argument& argument,
                  std::unique_ptr<request_listing>& listing, std::string& message) {
    if (!sftp_) return 0;
    LIBSSH2_SFTP* const sftp = sftp_.get();
    switch (code) {
    case request_list: {
        auto listed = std::make_unique<sftp_listing>();
        if (!list_folder(sftp, static_cast<const list_argument&>(argument), *listed, message))
            return 0;
        listing = std::move(listed);
        return 1;
    }
    case request_download:
        return download(sftp, static_cast<const download_argument&>(argument), setup_.prompts);
    case request_upload:
        return upload(sftp, static_cast<const upload_argument&>(argument), setup_.prompts);
    case request_delete:
        return delete_entries(sftp, static_cast<const delete_argument&>(argument), message);
    case request_modify:
        return modify_entry(sftp, static_cast<const modify_argument&>(argument), message);
    case request_new_folder:
        return make_folder(sftp, static_cast<const new_folder_argument&>(argument), message);
    default: return 0;
    }
}
