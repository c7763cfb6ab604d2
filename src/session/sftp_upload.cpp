#include "sftp_handle.h"
#include "sftp_transfer.h"
#include "transfer_progress.h"

#include <cstdio>
#include <memory>
#include <vector>

namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

constexpr milliseconds walk_pause_step{300};
constexpr milliseconds file_pause_step{100};
constexpr milliseconds position_interval{300};
// libssh2 sends a large write as many packets in flight at once.
constexpr std::size_t block_size = 256 * 1024;
constexpr long folder_mode = 0755;
constexpr long file_mode = 0644;

struct file_close {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using file_handle = std::unique_ptr<std::FILE, file_close>;

// Folders are walked without following links, so a link to a parent
// folder cannot make the walk endless; linked files are sent as files.
bool is_folder(const fs::path& local) {
    std::error_code error;
    return fs::is_directory(fs::symlink_status(local, error));
}

bool remote_exists(LIBSSH2_SFTP* sftp, const std::string& path) {
    LIBSSH2_SFTP_ATTRIBUTES attributes{};
    return libssh2_sftp_stat_ex(sftp, path.data(), path.size(), LIBSSH2_SFTP_LSTAT, &attributes) ==
           0;
}

std::string local_name(const fs::path& local) {
    const fs::path name = local.filename();
    return name.empty() ? local.parent_path().filename().string() : name.string();
}

class uploader {
  public:
    uploader(LIBSSH2_SFTP* sftp, transfer_progress& progress) : sftp_(sftp), progress_(progress) {}

    void count(const fs::path& local);
    void put(const fs::path& local, const std::string& remote);

  private:
    void put_folder(const fs::path& local, const std::string& remote);
    void put_file(const fs::path& local, const std::string& remote);
    bool copy(std::FILE* from, LIBSSH2_SFTP_HANDLE* to);
    bool send(LIBSSH2_SFTP_HANDLE* to, const char* bytes, std::size_t size);

    LIBSSH2_SFTP* const sftp_;
    transfer_progress& progress_;
    std::vector<char> block_ = std::vector<char>(block_size);
};

void uploader::count(const fs::path& local) {
    std::error_code error;
    if (!is_folder(local)) {
        const std::uintmax_t size = fs::file_size(local, error);
        if (!error) progress_.add_to_total(size);
        return;
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(local, error)) {
        if (!progress_.go_on(walk_pause_step)) return;
        count(entry.path());
    }
}

void uploader::put(const fs::path& local, const std::string& remote) {
    if (is_folder(local))
        put_folder(local, remote);
    else
        put_file(local, remote);
}

void uploader::put_folder(const fs::path& local, const std::string& remote) {
    if (libssh2_sftp_mkdir_ex(sftp_, remote.data(), remote.size(), folder_mode) != 0) return;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(local, error)) {
        if (!progress_.go_on(walk_pause_step)) return;
        put(entry.path(), remote + "/" + entry.path().filename().string());
    }
}

// The remote file is removed again when it did not arrive whole: the user
// cancelled, or reading or sending failed.
void uploader::put_file(const fs::path& local, const std::string& remote) {
    const file_handle from(std::fopen(local.c_str(), "rb"));
    if (!from) return;
    progress_.report({.file = local.string()});
    bool whole;
    {
        const sftp_handle to(
            libssh2_sftp_open_ex(sftp_, remote.data(), remote.size(),
                                 LIBSSH2_FXF_WRITE | LIBSSH2_FXF_CREAT | LIBSSH2_FXF_TRUNC,
                                 file_mode, LIBSSH2_SFTP_OPENFILE));
        if (!to) return;
        whole = copy(from.get(), to.get());
    }
    if (whole) return;
    libssh2_sftp_unlink_ex(sftp_, remote.data(), remote.size());
    if (!progress_.cancelled())
        progress_.report({.action = transfer_action::file_failed, .file = local.string()});
}

bool uploader::copy(std::FILE* from, LIBSSH2_SFTP_HANDLE* to) {
    for (;;) {
        const std::size_t size = std::fread(block_.data(), 1, block_.size(), from);
        if (size == 0) return !std::ferror(from);
        if (!send(to, block_.data(), size)) return false;
        if (!progress_.go_on(file_pause_step)) return false;
    }
}

// libssh2 may take part of a block; the rest is offered again.
bool uploader::send(LIBSSH2_SFTP_HANDLE* to, const char* bytes, std::size_t size) {
    while (size > 0) {
        const ssize_t sent = libssh2_sftp_write(to, bytes, size);
        if (sent <= 0) return false;
        bytes += sent;
        size -= static_cast<std::size_t>(sent);
        progress_.add_done(static_cast<std::uint64_t>(sent), position_interval);
    }
    return true;
}

} // namespace

int upload(LIBSSH2_SFTP* sftp, const upload_argument& argument, message_target* frame) {
    transfer_progress progress(frame, transfer_kind::upload);
    uploader transfer(sftp, progress);
    for (const fs::path& local : argument.local_paths)
        if (!local.empty()) transfer.count(local);
    progress.report({.action = transfer_action::uploading, .total_size = progress.total()});
    std::string folder = argument.remote_folder;
    if (folder.back() != '/') folder += '/';
    for (const fs::path& local : argument.local_paths) {
        std::string name = local_name(local);
        if (name.empty()) continue;
        while (remote_exists(sftp, folder + name))
            name = make_free_name(name, false);
        transfer.put(local, folder + name);
    }
    return 1;
}
