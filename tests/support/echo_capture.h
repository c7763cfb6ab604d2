#pragma once
// A capture file that an echo session replays chunk by chunk, and the echo
// host that opens it: what a view test needs to put known bytes on a tab.

#include "session/host_record.h"
#include "terminal/terminal_session.h"

#include <QTemporaryDir>
#include <cstdio>
#include <initializer_list>
#include <string>

namespace test_support {

class echo_capture {
  public:
    explicit echo_capture(std::initializer_list<std::string> chunks) {
        path_ = dir_.filePath(QStringLiteral("test.cap")).toStdString();
        std::string bytes;
        for (const std::string& chunk : chunks)
            bytes += std::string(terminal_session::capture_marker) + chunk;
        FILE* file = std::fopen(path_.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
    const std::string& path() const { return path_; }

  private:
    QTemporaryDir dir_;
    std::string path_;
};

// Light grey on black, so a test can tell the host's colours from the scheme's.
inline host_record echo_host(const std::string& file) {
    host_record host = make_host_record();
    host.name = "echo";
    host.connection.kind = kind_echo;
    host.connection.echo.file = file;
    host.terminal.foreground = 0xC0C0C0;
    host.terminal.background = 0x000000;
    return host;
}

} // namespace test_support
