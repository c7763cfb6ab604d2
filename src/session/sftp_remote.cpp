#include "sftp_remote.h"

#include "sftp_handle.h"

#include <array>
#include <sstream>

namespace {

constexpr long rename_flags =
    LIBSSH2_SFTP_RENAME_OVERWRITE | LIBSSH2_SFTP_RENAME_ATOMIC | LIBSSH2_SFTP_RENAME_NATIVE;

std::string failure(const char* what, const std::string& path, long code) {
    return std::string(what) + " " + path + " (" + std::to_string(code) + ")";
}

// The mode text, link count, owner and group: the first four words of the
// long entry, split at blanks and tabs.
sftp_entry make_entry(const remote_entry& remote) {
    sftp_entry entry;
    entry.name = remote.name;
    std::string words = remote.long_entry;
    for (char& ch : words)
        if (ch == '\t') ch = ' ';
    std::istringstream in(words);
    in >> entry.permissions >> entry.links >> entry.owner >> entry.group;
    const LIBSSH2_SFTP_ATTRIBUTES& attributes = remote.attributes;
    if (attributes.flags & LIBSSH2_SFTP_ATTR_SIZE) entry.size = attributes.filesize;
    if (attributes.flags & LIBSSH2_SFTP_ATTR_ACMODTIME) {
        entry.access_time = static_cast<std::uint32_t>(attributes.atime);
        entry.modify_time = static_cast<std::uint32_t>(attributes.mtime);
    }
    return entry;
}

// A folder that cannot be opened is left alone and counts as deleted; a
// folder's own removal decides whether it failed.
int delete_remote(LIBSSH2_SFTP* sftp, const std::string& path) {
    if (path.back() != '/') return libssh2_sftp_unlink_ex(sftp, path.data(), path.size());
    const auto entries = read_remote_folder(sftp, path);
    if (!entries) return 0;
    for (const remote_entry& entry : *entries) {
        if (entry.name == "." || entry.name == "..") continue;
        delete_remote(sftp, path + entry.name + (entry.is_folder() ? "/" : ""));
    }
    return libssh2_sftp_rmdir_ex(sftp, path.data(), path.size());
}

} // namespace

std::optional<std::vector<remote_entry>> read_remote_folder(LIBSSH2_SFTP* sftp,
                                                            const std::string& path) {
    const sftp_handle folder(
        libssh2_sftp_open_ex(sftp, path.data(), path.size(), 0, 0, LIBSSH2_SFTP_OPENDIR));
    if (!folder) return std::nullopt;
    std::vector<remote_entry> entries;
    std::array<char, 512> name, long_entry;
    for (;;) {
        remote_entry entry;
        const int length =
            libssh2_sftp_readdir_ex(folder.get(), name.data(), name.size(), long_entry.data(),
                                    long_entry.size(), &entry.attributes);
        if (length <= 0) break;
        entry.name.assign(name.data(), static_cast<std::size_t>(length));
        entry.long_entry = long_entry.data();
        entries.push_back(std::move(entry));
    }
    return entries;
}

int list_folder(LIBSSH2_SFTP* sftp, const list_argument& argument, sftp_listing& listing,
                std::string& message) {
    const auto entries = read_remote_folder(sftp, argument.path);
    if (!entries) {
        message =
            "Failed to list the folder (" + std::to_string(libssh2_sftp_last_error(sftp)) + ")";
        return 0;
    }
    listing.path = argument.path;
    for (const remote_entry& entry : *entries)
        if (entry.name != ".") listing.entries.push_back(make_entry(entry));
    return 1;
}

int make_folder(LIBSSH2_SFTP* sftp, const new_folder_argument& argument, std::string& message) {
    const std::string& path = argument.path;
    const int result = libssh2_sftp_mkdir_ex(sftp, path.data(), path.size(), argument.permissions);
    if (result == 0) return 1;
    message = failure("Failed mkdir", path, result);
    return 0;
}

// The permissions are set even after a failed rename; on a new name that
// does not exist they are then simply not set.
int modify_entry(LIBSSH2_SFTP* sftp, const modify_argument& argument, std::string& message) {
    const std::string& from = argument.old_path;
    const std::string& to = argument.new_path;
    int outcome = 1;
    if (to != from) {
        const int result = libssh2_sftp_rename_ex(sftp, from.data(), from.size(), to.data(),
                                                  to.size(), rename_flags);
        if (result != 0) {
            message = failure("Failed rename", from, result);
            outcome = 0;
        }
    }
    if (argument.permissions != -1) {
        LIBSSH2_SFTP_ATTRIBUTES attributes{};
        attributes.flags = LIBSSH2_SFTP_ATTR_PERMISSIONS;
        attributes.permissions = static_cast<unsigned long>(argument.permissions);
        libssh2_sftp_stat_ex(sftp, to.data(), to.size(), LIBSSH2_SFTP_SETSTAT, &attributes);
    }
    return outcome;
}

int delete_entries(LIBSSH2_SFTP* sftp, const delete_argument& argument, std::string& message) {
    for (const std::string& path : argument.remote_paths) {
        if (path.empty()) continue;
        if (const int result = delete_remote(sftp, path); result != 0) {
            message = failure("Failed delete", path, result);
            return 0;
        }
    }
    return 1;
}
