#include "backend_local.h"

#include <dirent.h>
#include <sys/stat.h>

namespace maotai {

namespace {

struct dir_closer {
    void operator()(DIR* dir) const { closedir(dir); }
};

} // namespace

bool local::open(bool for_write) {
    file_.reset(std::fopen(address().path.c_str(), for_write ? "wb" : "rb"));
    return file_ != nullptr;
}

bool local::close() {
    file_.reset();
    return true;
}

int local::read(void* buffer, std::size_t size) {
    if (!file_) return -1;
    return static_cast<int>(std::fread(buffer, 1, size, file_.get()));
}

int local::write(const void* data, std::size_t length) {
    if (!file_) return -1;
    return static_cast<int>(std::fwrite(data, 1, length, file_.get()));
}

// The full 64-bit size, so files of 2 GiB and more are served whole; a
// folder has no size here, or it would be streamed as if it were a file.
std::int64_t local::size() {
    struct stat info {};
    if (stat(address().path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return -1;
    return static_cast<std::int64_t>(info.st_size);
}

bool local::list(std::vector<entry>& entries) {
    entries.clear();
    const std::string folder = address().path.empty() ? "." : address().path;
    const std::unique_ptr<DIR, dir_closer> dir(opendir(folder.c_str()));
    if (!dir) {
        set_error(error_local_list);
        return false;
    }
    while (const dirent* found = readdir(dir.get())) {
        entry item;
        item.name = found->d_name;
        struct stat info {};
        if (fstatat(dirfd(dir.get()), found->d_name, &info, 0) == 0) {
            item.is_dir = S_ISDIR(info.st_mode);
            item.mtime = info.st_mtime;
            item.size = item.is_dir ? 0 : static_cast<std::uint64_t>(info.st_size);
        }
        entries.push_back(std::move(item));
    }
    return true;
}

} // namespace maotai
