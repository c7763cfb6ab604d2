#include "sftp_handle.h"
#include "sftp_remote.h"
#include "sftp_transfer.h"
#include "transfer_progress.h"

#include <cstdio>
#include <memory>
#include <vector>

namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

constexpr milliseconds pause_step{500};
constexpr milliseconds position_interval{500};
// Reads this large let libssh2 keep many requests in flight; the transfer
// speed then no longer depends on the round-trip time.
constexpr std::size_t block_size = 1024 * 1024;

struct file_close {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using file_handle = std::unique_ptr<std::FILE, file_close>;

// A name the server sent that is safe as one local file or folder name:
// "", ".", ".." and names with a separator would lead out of the target folder.
bool is_plain_name(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\") == std::string_view::npos;
}

// The last name of a path, without trailing separators: "/a/b/" gives "b".
std::string final_name(const std::string& path) {
    const std::size_t end = path.find_last_not_of('/');
    if (end == std::string::npos) return {};
    const std::size_t slash = path.rfind('/', end);
    const std::size_t begin = slash == std::string::npos ? 0 : slash + 1;
    return path.substr(begin, end + 1 - begin);
}

class downloader {
  public:
    downloader(LIBSSH2_SFTP* sftp, transfer_progress& progress)
        : sftp_(sftp), progress_(progress) {}

    void count(const std::string& remote);
    void fetch(const std::string& remote, const fs::path& local);

  private:
    void fetch_folder(const std::string& remote, const fs::path& local);
    void fetch_file(const std::string& remote, const fs::path& local);
    bool copy(LIBSSH2_SFTP_HANDLE* from, std::FILE* to);

    LIBSSH2_SFTP* const sftp_;
    transfer_progress& progress_;
    std::vector<char> block_ = std::vector<char>(block_size);
};

// Files count with the size the server reports; links and other kinds are
// neither counted nor moved.
void downloader::count(const std::string& remote) {
    if (remote.back() != '/') {
        LIBSSH2_SFTP_ATTRIBUTES attributes{};
        if (libssh2_sftp_stat_ex(sftp_, remote.data(), remote.size(), LIBSSH2_SFTP_STAT,
                                 &attributes) == 0 &&
            (attributes.flags & LIBSSH2_SFTP_ATTR_SIZE))
            progress_.add_to_total(attributes.filesize);
        return;
    }
    const auto entries = read_remote_folder(sftp_, remote);
    if (!entries) return;
    for (const remote_entry& entry : *entries) {
        if (!progress_.go_on(pause_step)) return;
        if (entry.is_file() && (entry.attributes.flags & LIBSSH2_SFTP_ATTR_SIZE))
            progress_.add_to_total(entry.attributes.filesize);
        else if (entry.is_folder())
            count(remote + entry.name + "/");
    }
}

void downloader::fetch(const std::string& remote, const fs::path& local) {
    if (remote.back() == '/')
        fetch_folder(remote, local);
    else
        fetch_file(remote, local);
}

void downloader::fetch_folder(const std::string& remote, const fs::path& local) {
    std::error_code error;
    if (!fs::create_directory(local, error)) return;
    const auto entries = read_remote_folder(sftp_, remote);
    if (!entries) return;
    for (const remote_entry& entry : *entries) {
        if (!progress_.go_on(pause_step)) return;
        if (!is_plain_name(entry.name)) continue;
        if (entry.is_file())
            fetch_file(remote + entry.name, local / entry.name);
        else if (entry.is_folder())
            fetch_folder(remote + entry.name + "/", local / entry.name);
    }
}

// A file that did not arrive whole, because the user cancelled it or a
// read or write failed, is removed; a failure also shows in the dialog.
void downloader::fetch_file(const std::string& remote, const fs::path& local) {
    file_handle to(std::fopen(local.c_str(), "wb"));
    if (!to) return;
    progress_.report({.file = remote});
    const sftp_handle from(libssh2_sftp_open_ex(sftp_, remote.data(), remote.size(),
                                                LIBSSH2_FXF_READ, 0, LIBSSH2_SFTP_OPENFILE));
    bool whole = from && copy(from.get(), to.get());
    whole = std::fclose(to.release()) == 0 && whole;
    if (whole) return;
    std::error_code ignored;
    fs::remove(local, ignored);
    if (from && !progress_.cancelled())
        progress_.report({.action = transfer_action::file_failed, .file = local.string()});
}

// False when the copy stopped before the end of the file.
bool downloader::copy(LIBSSH2_SFTP_HANDLE* from, std::FILE* to) {
    for (;;) {
        const ssize_t count = libssh2_sftp_read(from, block_.data(), block_.size());
        if (count == 0) return true;
        if (count < 0) return false;
        const auto size = static_cast<std::size_t>(count);
        if (std::fwrite(block_.data(), 1, size, to) != size) return false;
        progress_.add_done(size, position_interval);
        if (!progress_.go_on(pause_step)) return false;
    }
}

} // namespace

int download(LIBSSH2_SFTP* sftp, const download_argument& argument, message_target* frame) {
    transfer_progress progress(frame, transfer_kind::download);
    downloader transfer(sftp, progress);
    // Only items that will be moved are counted: "/" would walk the whole server.
    std::vector<const std::string*> items;
    for (const std::string& remote : argument.remote_paths)
        if (is_plain_name(final_name(remote))) items.push_back(&remote);
    for (const std::string* remote : items)
        transfer.count(*remote);
    progress.report({.action = transfer_action::downloading, .total_size = progress.total()});
    for (const std::string* remote : items) {
        std::string name = final_name(*remote);
        fs::path local = argument.local_folder / name;
        std::error_code error;
        while (fs::exists(fs::symlink_status(local, error))) {
            name = make_free_name(name, true);
            local = argument.local_folder / name;
        }
        transfer.fetch(*remote, local);
    }
    return 1;
}
