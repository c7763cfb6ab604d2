#include "remote_path.h"

std::string normalize_remote_path(const std::string& path) {
    std::string normal;
    for (char ch : path) {
        if (ch == '\\') ch = '/';
        if (ch == '/' && !normal.empty() && normal.back() == '/') continue;
        normal += ch;
    }
    if (normal.size() > 1 && normal.back() == '/') normal.pop_back();
    return normal;
}

std::string parent_folder(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos || slash == 0) return "/";
    return path.substr(0, slash);
}

std::string join_remote(const std::string& folder, const std::string& name) {
    if (!folder.empty() && folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

std::string enter_entry(const std::string& folder, const std::string& name) {
    if (name == ".") return folder;
    if (name == "..") return parent_folder(folder);
    return join_remote(folder, name);
}

int permission_bits(const std::string& mode_text) {
    int bits = 0;
    const std::size_t size = mode_text.size();
    for (std::size_t k = 0; k < 9 && k < size; ++k)
        if (mode_text[size - 1 - k] != '-') bits |= 1 << k;
    return bits;
}
