#include "config_folder.h"

#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

std::string env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string home_folder() {
    std::string home = env("HOME");
    if (!home.empty()) return home;
    passwd pw{};
    passwd* found = nullptr;
    char buffer[4096];
    if (getpwuid_r(getuid(), &pw, buffer, sizeof buffer, &found) == 0 && found && pw.pw_dir)
        return pw.pw_dir;
    return ".";
}

std::string without_trailing_slash(std::string path) {
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

// mkdir -p; folders it makes are owner-only, existing ones are left alone.
void make_folders(const std::string& path) {
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos;
         slash = path.find('/', slash + 1))
        mkdir(path.substr(0, slash).c_str(), 0700);
    mkdir(path.c_str(), 0700);
}

std::string choose_folder() {
    std::string appdata = env("APPDATA");
    if (!appdata.empty()) return appdata;
    // Only an absolute XDG_CONFIG_HOME counts; a relative one is to be ignored.
    std::string xdg = env("XDG_CONFIG_HOME");
    if (!xdg.empty() && xdg.front() == '/') return without_trailing_slash(xdg) + "/Vantrel";
    return without_trailing_slash(home_folder()) + "/.config/Vantrel";
}

} // namespace

std::string config_folder() {
    const std::string folder = without_trailing_slash(choose_folder());
    make_folders(folder);
    return folder;
}

std::string program_folder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string(".") : program.parent_path().string();
}

} // namespace platform
