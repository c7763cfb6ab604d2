#pragma once
// The remote file operations of an explorer that need no progress: listing
// a folder, making one, renaming and changing permissions, and deleting
// whole trees. Each returns 1 or 0 with the reason in `message`.

#include "sftp_request.h"

#include <libssh2.h>
#include <libssh2_sftp.h>
#include <optional>
#include <string>
#include <vector>

// One entry of a remote folder as the server sent it.
struct remote_entry {
    std::string name;
    std::string long_entry; // the "ls -l" line; its first character tells the kind
    LIBSSH2_SFTP_ATTRIBUTES attributes{};

    bool is_file() const { return !long_entry.empty() && long_entry.front() == '-'; }
    bool is_folder() const {
        return !long_entry.empty() && long_entry.front() == 'd' && name != "." && name != "..";
    }
};

// Every entry of the folder, "." and ".." included; none when it cannot be opened.
std::optional<std::vector<remote_entry>> read_remote_folder(LIBSSH2_SFTP* sftp,
                                                            const std::string& path);
int list_folder(LIBSSH2_SFTP* sftp, const list_argument& argument, sftp_listing& listing,
                std::string& message);
int make_folder(LIBSSH2_SFTP* sftp, const new_folder_argument& argument, std::string& message);
int modify_entry(LIBSSH2_SFTP* sftp, const modify_argument& argument, std::string& message);
int delete_entries(LIBSSH2_SFTP* sftp, const delete_argument& argument, std::string& message);
