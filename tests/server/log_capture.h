#pragma once
// Every line the servers log, kept for the object's life.

#include "server/server.h"

#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace server_test {

class log_capture {
  public:
    // `tag` names the server whose lines has() looks at: "dhcpd", "tftpd", "httpd".
    explicit log_capture(std::string tag) : tag_(std::move(tag)) {
        server::set_log_sink([this](std::string_view line) {
            std::lock_guard lock(mutex_);
            lines_.emplace_back(line);
        });
    }
    ~log_capture() { server::set_log_sink({}); }
    log_capture(const log_capture&) = delete;
    log_capture& operator=(const log_capture&) = delete;

    std::vector<std::string> lines() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    // Whether some line ends with "[tag] `message`" CR LF.
    bool has(const std::string& message) const {
        const std::string tail = "[" + tag_ + "] " + message + "\r\n";
        for (const std::string& line : lines())
            if (line.ends_with(tail)) return true;
        return false;
    }
    std::string text() const {
        std::string all;
        for (const std::string& line : lines())
            all += line;
        return all;
    }
    void clear() {
        std::lock_guard lock(mutex_);
        lines_.clear();
    }

  private:
    const std::string tag_;
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

} // namespace server_test
