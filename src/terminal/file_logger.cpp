#include "file_logger.h"

#include "platform/time_text.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

struct stream_closer {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

} // namespace

class file_logger::log_file {
  public:
    log_file(std::FILE* f, std::string format) : stream(f), time_format(std::move(format)) {}

    std::unique_ptr<std::FILE, stream_closer> stream; // reset by close, on the caller's thread
    const std::string time_format;
    // Guarded by the logger's mutex.
    std::size_t queued = 0; // entries not yet written
    bool closed = false;    // refuses further writes
};

file_logger::file_logger() : thread_([this] { run(); }) {}

file_logger::~file_logger() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

file_logger::handle file_logger::open(const std::string& path, std::string time_format) {
    // Logs and captures are the user's own files: the umask decides who reads them.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return nullptr;
    std::FILE* f = fdopen(fd, "wb");
    if (!f) {
        ::close(fd);
        return nullptr;
    }
    return std::make_shared<log_file>(f, std::move(time_format));
}

void file_logger::write(const handle& file, std::string bytes) {
    if (!file) return;
    const auto now = std::chrono::system_clock::now();
    std::lock_guard lock(mutex_);
    if (file->closed) return;
    ++file->queued;
    pending_.push_back({file, now, std::move(bytes)});
}

void file_logger::close(handle file) {
    if (!file) return;
    std::unique_lock lock(mutex_);
    file->closed = true;
    hurry_ = true;
    changed_.notify_all();
    changed_.wait(lock, [&] { return file->queued == 0; });
    file->stream.reset();
}

void file_logger::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait_for(lock, std::chrono::milliseconds(100),
                          [this] { return hurry_ || stopping_; });
        hurry_ = false;
        std::vector<entry> batch;
        batch.swap(pending_);
        if (batch.empty()) {
            if (stopping_) return;
            continue;
        }
        lock.unlock();
        flush(batch);
        lock.lock();
        written(batch);
    }
}

// Runs without the lock, so sessions can keep queueing while the disk works.
// A file is never closed under it: close waits until its entries are written.
void file_logger::flush(std::vector<entry>& batch) {
    for (std::size_t i = 0; i < batch.size(); ++i) {
        const entry& e = batch[i];
        std::FILE* f = e.file->stream.get();
        if (!e.file->time_format.empty()) {
            const std::string prefix = platform::format_time(e.file->time_format, e.time) + ' ';
            std::fwrite(prefix.data(), 1, prefix.size(), f);
        }
        std::fwrite(e.bytes.data(), 1, e.bytes.size(), f);
        if (i + 1 == batch.size() || batch[i + 1].file != e.file) std::fflush(f);
    }
}

void file_logger::written(const std::vector<entry>& batch) {
    for (const entry& e : batch)
        --e.file->queued;
    changed_.notify_all();
}
