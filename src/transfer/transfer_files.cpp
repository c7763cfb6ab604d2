#include "transfer_files.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

std::string safe_file_name(std::string_view offered) {
    const std::size_t cut = offered.find_last_of("/\\");
    if (cut != std::string_view::npos) offered.remove_prefix(cut + 1);
    std::string name(offered);
    for (char& c : name)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '_';
    if (name == "." || name == "..") return {};
    return name;
}

source_file open_source(const std::string& path, std::string& error) {
    source_file source;
    std::error_code failure;
    const fs::path file_path(path);
    if (!fs::is_regular_file(file_path, failure)) {
        error = path + ": not a regular file";
        return source;
    }
    source.file.reset(std::fopen(path.c_str(), "rb"));
    if (!source.file) {
        error = path + ": " + std::strerror(errno);
        return source;
    }
    source.name = file_path.filename().string();
    source.size = fs::file_size(file_path, failure);
    const auto written = fs::last_write_time(file_path, failure);
    if (!failure) {
        const auto system = std::chrono::file_clock::to_sys(written);
        source.mtime =
            std::chrono::duration_cast<std::chrono::seconds>(system.time_since_epoch()).count();
    }
    return source;
}

namespace {

// Only a file created here: "x" never opens what is already there, a link
// included.
file_handle create_new(const fs::path& path) {
    return file_handle(std::fopen(path.c_str(), "wbx"));
}

} // namespace

target_file open_target(const std::string& folder, const std::string& name, std::uint64_t size,
                        std::string& error) {
    target_file target;
    const fs::path base = fs::path(folder) / name;
    std::error_code failure;
    const fs::file_status status = fs::symlink_status(base, failure);
    if (fs::is_regular_file(status)) {
        const std::uint64_t have = fs::file_size(base, failure);
        if (!failure && have < size) {
            target.file.reset(std::fopen(base.c_str(), "r+b"));
            if (target.file &&
                std::fseek(target.file.get(), static_cast<long>(have), SEEK_SET) == 0) {
                target.path = base.string();
                target.offset = have;
                return target;
            }
            target.file.reset();
        }
    }
    for (int copy = 0; copy < 1000; ++copy) {
        const fs::path path =
            copy == 0 ? base : fs::path(base.string() + "." + std::to_string(copy));
        target.file = create_new(path);
        if (target.file) {
            target.path = path.string();
            return target;
        }
        if (errno != EEXIST) break;
    }
    error = base.string() + ": " + std::strerror(errno);
    return target;
}

std::size_t read_at(std::FILE* file, std::uint64_t offset, std::span<char> buffer) {
    if (std::fseek(file, static_cast<long>(offset), SEEK_SET) != 0) return 0;
    return std::fread(buffer.data(), 1, buffer.size(), file);
}
