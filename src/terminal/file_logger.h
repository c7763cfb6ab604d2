#pragma once
// The one writer of session logs and raw captures, shared by all sessions:
// writes are queued with their time and written by a background thread
// every 100 ms, so a session never waits for the disk.

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class file_logger {
  public:
    class log_file; // an open file; owned jointly by the caller and pending writes
    using handle = std::shared_ptr<log_file>;

    file_logger();
    ~file_logger(); // writes what is queued and stops the thread
    file_logger(const file_logger&) = delete;
    file_logger& operator=(const file_logger&) = delete;

    // Creates (truncates) the file. `time_format` is a strftime format in
    // which "%L" stands for milliseconds; when it is not empty every write
    // is prefixed with the formatted local time and one space.
    // Null when the file cannot be created.
    handle open(const std::string& path, std::string time_format = {});

    void write(const handle& file, std::string bytes);

    // Waits until everything queued is written, then closes the file.
    void close(handle file);

  private:
    struct entry {
        handle file;
        std::chrono::system_clock::time_point time;
        std::string bytes;
    };
    void run();
    void flush(std::vector<entry>& batch);
    void written(const std::vector<entry>& batch);

    std::mutex mutex_;
    std::condition_variable changed_; // new work for the thread, or a batch written
    std::vector<entry> pending_;
    bool hurry_ = false; // a close waits: write now instead of at the next tick
    bool stopping_ = false;
    std::thread thread_;
};
