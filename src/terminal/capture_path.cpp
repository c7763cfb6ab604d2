#include "capture_path.h"

#include "platform/time_text.h"

#include <sys/stat.h>

namespace {

bool is_folder(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string file_name_part(std::string_view name) {
    std::string part(name.empty() ? "session" : name);
    for (char& c : part)
        if (c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20) c = '_';
    if (part.front() == '.') part.front() = '_'; // no hidden files, no ".."
    return part;
}

} // namespace

std::string capture_path(const std::string& config_folder, std::string_view host_name,
                         std::time_t now) {
    const std::string folder = config_folder + "/Capture";
    if (!is_folder(folder)) return {};
    return folder + "/" + file_name_part(host_name) + "_" + platform::file_stamp(now) + ".dat";
}
