#pragma once
// The explorer's remote file requests: their codes, the records they carry
// into the worker's request slot and the listing they bring back, and the
// submitting helpers the explorer view calls on the UI thread.

#include "request_slot.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

class protocol;

enum sftp_request_code : int {
    request_list = 1,
    request_download = 2,
    request_upload = 3,
    request_delete = 4,
    request_modify = 5,
    request_new_folder = 6,
};

// One line of a remote listing.
struct sftp_entry {
    std::string name;
    std::string permissions; // the ten-character mode text, e.g. "drwxr-xr-x"
    std::uint32_t links = 0;
    std::string owner;
    std::string group;
    std::uint64_t size = 0;        // 0 when the server sent none
    std::uint32_t access_time = 0; // seconds since 1970, 0 when not sent
    std::uint32_t modify_time = 0;

    bool is_folder() const { return !permissions.empty() && permissions.front() == 'd'; }
};

struct sftp_listing final : request_listing {
    std::string path;                // the folder that was listed
    std::vector<sftp_entry> entries; // in the server's order, "." left out
};

struct list_argument final : request_argument {
    std::string path;
};

// Remote folders end in "/".
struct download_argument final : request_argument {
    std::vector<std::string> remote_paths;
    std::filesystem::path local_folder;
};

struct upload_argument final : request_argument {
    std::vector<std::filesystem::path> local_paths;
    std::string remote_folder;
};

// Remote folders end in "/"; they are deleted with everything below them.
struct delete_argument final : request_argument {
    std::vector<std::string> remote_paths;
};

struct modify_argument final : request_argument {
    std::string old_path;
    std::string new_path;
    int permissions = -1; // -1 leaves them unchanged
};

struct new_folder_argument final : request_argument {
    std::string path;
    int permissions = 0755;
};

// Each returns what submit_request returns (1 taken, 0 dropped), and 0
// without submitting when a path or the list is empty.
int submit_list(protocol& transport, std::string path);
int submit_download(protocol& transport, std::vector<std::string> remote_paths,
                    std::filesystem::path local_folder);
int submit_upload(protocol& transport, std::vector<std::filesystem::path> local_paths,
                  std::string remote_folder);
int submit_delete(protocol& transport, std::vector<std::string> remote_paths);
int submit_modify(protocol& transport, std::string old_path, std::string new_path, int permissions);
int submit_new_folder(protocol& transport, std::string path, int permissions);

// The next name to try when `name` exists: "a (1).txt" gives "a (2).txt",
// "report.txt" gives "report.txt (1)". Trailing separators ("/" for a remote
// name, "\" and "/" for a local one) stay at the end: "logs/" gives "logs (1)/".
std::string make_free_name(const std::string& name, bool local);
