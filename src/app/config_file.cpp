#include "config_file.h"

#include <cerrno>
#include <cstdlib> // mkostemp
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace config_file {
namespace {

class unique_fd {
  public:
    explicit unique_fd(int fd) : fd_(fd) {}
    ~unique_fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    unique_fd(const unique_fd&) = delete;
    unique_fd& operator=(const unique_fd&) = delete;

    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }

  private:
    int fd_;
};

bool write_all(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool fill(const unique_fd& fd, std::string_view text) {
    return fchmod(fd.get(), 0600) == 0 && write_all(fd.get(), text) && fsync(fd.get()) == 0;
}

std::string folder_of(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Makes a finished rename survive a crash. When it fails the rename may be
// lost, which leaves the previous document: still a complete file.
void sync_folder(const std::string& folder) {
    const unique_fd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd) fsync(fd.get());
}

} // namespace

std::optional<std::string> read(const std::string& path) {
    // Not blocking in open, in case a pipe has been put in the file's place.
    const unique_fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat st {};
    if (!fd || fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    std::string text;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        if (got == 0) return text;
        text.append(buffer, static_cast<std::size_t>(got));
    }
}

bool write_synced(const std::string& path, std::string_view text) {
    const unique_fd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    return fd && fill(fd, text);
}

bool replace_atomically(const std::string& path, std::string_view text) {
    std::string name = path + ".tmp-XXXXXX";
    const unique_fd fd(mkostemp(name.data(), O_CLOEXEC));
    if (!fd) return false;
    if (!fill(fd, text) || ::rename(name.data(), path.c_str()) != 0) {
        ::unlink(name.data());
        return false;
    }
    sync_folder(folder_of(path));
    return true;
}

} // namespace config_file
