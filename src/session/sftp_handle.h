#pragma once
// An owning handle for an open remote file or folder of an SFTP session.

#include <libssh2.h>
#include <libssh2_sftp.h>
#include <memory>

struct sftp_handle_close {
    void operator()(LIBSSH2_SFTP_HANDLE* handle) const { libssh2_sftp_close_handle(handle); }
};

using sftp_handle = std::unique_ptr<LIBSSH2_SFTP_HANDLE, sftp_handle_close>;
