#include "key_file.h"

#include <cerrno>
#include <fcntl.h>
#include <openssl/crypto.h>
#include <openssl/rand.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

class file_descriptor {
  public:
    explicit file_descriptor(int fd) : fd_(fd) {}
    ~file_descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    file_descriptor(const file_descriptor&) = delete;
    file_descriptor& operator=(const file_descriptor&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

bool read_all(int fd, unsigned char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::read(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool write_all(int fd, const unsigned char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// The key is written to a fresh owner-only file that is then linked under
// its name: a reader never sees half a key, and of two programs starting
// at once the second finds the first one's key instead of replacing it.
bool create_key(const std::string& path) {
    secret_key key{};
    if (RAND_bytes(key.data(), static_cast<int>(key.size())) != 1) return false;
    std::string temporary = path + ".XXXXXX";
    bool written = false;
    {
        const file_descriptor file(mkostemp(temporary.data(), O_CLOEXEC)); // O_EXCL, mode 0600
        if (file.get() < 0) return false;
        written = write_all(file.get(), key.data(), key.size()) && ::fsync(file.get()) == 0;
    }
    OPENSSL_cleanse(key.data(), key.size());
    const bool linked =
        written && (::link(temporary.c_str(), path.c_str()) == 0 || errno == EEXIST);
    ::unlink(temporary.c_str());
    return linked;
}

} // namespace

std::optional<secret_key> load_key(const std::string& path) {
    const file_descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    struct stat st {};
    if (file.get() < 0 || ::fstat(file.get(), &st) != 0) return std::nullopt;
    if (!S_ISREG(st.st_mode) || st.st_size != static_cast<off_t>(secret_key{}.size()))
        return std::nullopt;
    // A key that others could read is made private again before it is used.
    if ((st.st_mode & 077) != 0 && ::fchmod(file.get(), 0600) != 0) return std::nullopt;
    secret_key key{};
    if (!read_all(file.get(), key.data(), key.size())) return std::nullopt;
    return key;
}

std::optional<secret_key> load_or_create_key(const std::string& path) {
    if (auto key = load_key(path)) return key;
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 || errno != ENOENT) return std::nullopt;
    if (!create_key(path)) return std::nullopt;
    return load_key(path);
}

} // namespace platform
