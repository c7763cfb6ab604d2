#include "sftp_request.h"

#include "protocol.h"

#include <charconv>
#include <memory>
#include <optional>

namespace {

template <class Argument> int submit(protocol& transport, int code, Argument argument) {
    return transport.submit_request(code, std::make_unique<Argument>(std::move(argument)));
}

// "(n)" somewhere after the first "(": the name with n + 1 in its place.
std::optional<std::string> counted_up(const std::string& name) {
    const std::size_t open = name.find('(');
    if (open == std::string::npos) return std::nullopt;
    const std::size_t close = name.find(')', open);
    if (close == std::string::npos) return std::nullopt;
    unsigned long long n = 0;
    const char* digits = name.data() + open + 1;
    const auto [end, error] = std::from_chars(digits, name.data() + close, n);
    if (error != std::errc() || end == digits) return std::nullopt;
    return name.substr(0, open) + "(" + std::to_string(n + 1) + ")" + name.substr(close + 1);
}

} // namespace

int submit_list(protocol& transport, std::string path) {
    if (path.empty()) return 0;
    list_argument argument;
    argument.path = std::move(path);
    return submit(transport, request_list, std::move(argument));
}

int submit_download(protocol& transport, std::vector<std::string> remote_paths,
                    std::filesystem::path local_folder) {
    if (remote_paths.empty() || local_folder.empty()) return 0;
    download_argument argument;
    argument.remote_paths = std::move(remote_paths);
    argument.local_folder = std::move(local_folder);
    return submit(transport, request_download, std::move(argument));
}

int submit_upload(protocol& transport, std::vector<std::filesystem::path> local_paths,
                  std::string remote_folder) {
    if (local_paths.empty() || remote_folder.empty()) return 0;
    upload_argument argument;
    argument.local_paths = std::move(local_paths);
    argument.remote_folder = std::move(remote_folder);
    return submit(transport, request_upload, std::move(argument));
}

int submit_delete(protocol& transport, std::vector<std::string> remote_paths) {
    if (remote_paths.empty()) return 0;
    delete_argument argument;
    argument.remote_paths = std::move(remote_paths);
    return submit(transport, request_delete, std::move(argument));
}

int submit_modify(protocol& transport, std::string old_path, std::string new_path,
                  int permissions) {
    if (old_path.empty() || new_path.empty()) return 0;
    modify_argument argument;
    argument.old_path = std::move(old_path);
    argument.new_path = std::move(new_path);
    argument.permissions = permissions;
    return submit(transport, request_modify, std::move(argument));
}

int submit_new_folder(protocol& transport, std::string path, int permissions) {
    if (path.empty()) return 0;
    new_folder_argument argument;
    argument.path = std::move(path);
    argument.permissions = permissions;
    return submit(transport, request_new_folder, std::move(argument));
}

std::string make_free_name(const std::string& name, bool local) {
    if (std::optional<std::string> next = counted_up(name)) return *next;
    const char* separators = local ? "\\/" : "/";
    const std::size_t last = name.find_last_not_of(separators);
    const std::size_t stem = last == std::string::npos ? 0 : last + 1;
    return name.substr(0, stem) + " (1)" + name.substr(stem);
}
