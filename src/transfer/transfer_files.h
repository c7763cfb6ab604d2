#pragma once
// The files at both ends of a transfer. A name that comes from the peer
// (YMODEM and ZMODEM tell the receiver what to call the file) is only ever
// a plain name inside the folder the user chose: no folder part, no "..",
// no link followed, no file overwritten.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>
#include <string>
#include <string_view>

// The last part of `offered` after any "/" or "\", control characters
// replaced by "_"; empty when nothing usable is left ("", ".", "..").
std::string safe_file_name(std::string_view offered);

struct file_closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using file_handle = std::unique_ptr<std::FILE, file_closer>;

// A file being sent.
struct source_file {
    file_handle file;
    std::string name; // without its folder, as the receiver is told
    std::uint64_t size = 0;
    std::int64_t mtime = 0; // seconds since 1970
    unsigned mode = 0100644;
};
// Null file when it cannot be read; `error` then says why.
source_file open_source(const std::string& path, std::string& error);

// A file being received into a folder.
struct target_file {
    file_handle file;
    std::string path;
    std::uint64_t offset = 0; // where the data go on: the size of a partial file taken up again
};
// The file `name` (already safe) in `folder`. A shorter regular file of
// that name is taken up where it ends when `size` (the announced size, 0
// when unknown) is larger: the rest of an interrupted transfer. Any other
// file or link already there keeps its place, and the data go to the first
// free "name.1", "name.2", ... Null file when none can be created.
target_file open_target(const std::string& folder, const std::string& name, std::uint64_t size,
                        std::string& error);

// Reads up to `buffer.size()` bytes from `file` at `offset`.
std::size_t read_at(std::FILE* file, std::uint64_t offset, std::span<char> buffer);
