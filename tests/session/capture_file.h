#pragma once
// A capture file written for one test and removed after it.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

inline constexpr std::string_view capture_marker = "[--Vantrel Endline--]";

class capture_file {
  public:
    explicit capture_file(std::string_view bytes) {
        static int serial = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("vantrel-capture-" + std::to_string(::getpid()) + "-" + std::to_string(++serial) +
                 ".dat");
        std::ofstream(path_, std::ios::binary).write(bytes.data(), bytes.size());
    }
    ~capture_file() {
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }
    capture_file(const capture_file&) = delete;
    capture_file& operator=(const capture_file&) = delete;

    std::string path() const { return path_.string(); }

  private:
    std::filesystem::path path_;
};
