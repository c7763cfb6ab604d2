#pragma once
// A folder of the local file system.

#include "backend.h"

#include <cstdio>
#include <memory>

namespace maotai {

class local final : public base {
  public:
    using base::base;

    bool open(bool for_write) override;
    bool close() override;
    int read(void* buffer, std::size_t size) override;
    int write(const void* data, std::size_t length) override;
    // -1 for anything but a regular file.
    std::int64_t size() override;
    // Every entry the system reports, "." and ".." included.
    bool list(std::vector<entry>& entries) override;
    int descriptor() const override { return file_ ? fileno(file_.get()) : -1; }

  private:
    struct file_closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    std::unique_ptr<std::FILE, file_closer> file_;
};

} // namespace maotai
