#pragma once
// A reader of OpenSSH's client configuration (~/.ssh/config) for the few
// settings a session takes from it: HostName, User, Port, IdentityFile,
// ProxyJump, and LocalForward, RemoteForward and DynamicForward. It reads as ssh does: "Host" lines
// with "*", "?" and "!" patterns choose the lines that follow, the first value obtained for a
// setting wins (every IdentityFile counts), and "Include" reads further
// files, relative ones from ~/.ssh, with glob patterns, in sorted order.
// Directives it does not know are skipped; "Match" blocks are never taken.

#include "forward_rule.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the configuration says about one host.
struct ssh_host_settings {
    std::string hostname; // empty where none was given
    std::string user;
    std::optional<std::uint16_t> port;
    std::vector<std::string> identity_files; // "~" and "%" tokens expanded
    std::string proxy_jump;                  // as written: hosts separated by commas, or "none"
    std::vector<forward_rule> forwards;      // every forward line, in order
};

class ssh_config {
  public:
    // Reads `path` and what it includes; relative includes are looked up
    // in `user_folder` (~/.ssh for the user's own file). A missing file
    // reads as an empty configuration.
    static ssh_config read(const std::string& path, const std::string& user_folder);
    // The user's ~/.ssh/config.
    static ssh_config read_users();

    ssh_host_settings settings_for(const std::string& host) const;
    // The names of "Host" lines without patterns, in order of appearance.
    std::vector<std::string> host_names() const;

    // Whether `host` matches one "Host" line's list of patterns.
    static bool host_matches(std::string_view host, const std::vector<std::string>& patterns);

  private:
    struct entry {
        std::string keyword; // lower case; "host" starts a block
        std::vector<std::string> arguments;
        std::vector<entry> included; // for "include": the lines of the files it read
    };

    static std::vector<entry> read_file(const std::string& path, const std::string& user_folder,
                                        int depth);
    static void apply(const std::vector<entry>& entries, std::string_view host, bool never_match,
                      bool& active, ssh_host_settings& settings);

    std::vector<entry> entries_;
};
