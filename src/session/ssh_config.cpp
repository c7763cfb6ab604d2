#include "ssh_config.h"

#include "ssh2_key_file.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <glob.h>
#include <pwd.h>
#include <unistd.h>

namespace {

// As deep as ssh lets includes nest.
constexpr int deepest_include = 16;

std::string lower(std::string_view text) {
    std::string result(text);
    for (char& ch : result)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return result;
}

bool is_space(char ch) {
    return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n';
}

// The words of a line: separated by white space, a pair of double or
// single quotes keeping spaces inside one word. The keyword may also end
// at "=", as in "Port=22".
std::vector<std::string> words_of(std::string_view line) {
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && is_space(line[at]))
            ++at;
        if (at >= line.size()) break;
        if (words.size() == 1 && line[at] == '=') { // "Keyword = value"
            ++at;
            continue;
        }
        std::string word;
        while (at < line.size() && !is_space(line[at])) {
            const char ch = line[at];
            if (ch == '"' || ch == '\'') {
                const std::size_t close = line.find(ch, at + 1);
                const std::size_t stop = close == std::string_view::npos ? line.size() : close;
                word.append(line.substr(at + 1, stop - at - 1));
                at = stop + 1;
            } else if (ch == '=' && words.empty()) {
                break;
            } else {
                word += ch;
                ++at;
            }
        }
        words.push_back(std::move(word));
    }
    return words;
}

// OpenSSH's wildcards: "*" any run of characters, "?" any one; letters
// compare without regard to case, as host names do.
bool wildcard_match(std::string_view text, std::string_view pattern) {
    std::size_t t = 0, p = 0, star = std::string_view::npos, resume = 0;
    while (t < text.size()) {
        if (p < pattern.size() &&
            (pattern[p] == '?' || std::tolower(static_cast<unsigned char>(pattern[p])) ==
                                      std::tolower(static_cast<unsigned char>(text[t])))) {
            ++t;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = t;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            t = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

std::vector<std::string> glob_paths(const std::string& pattern) {
    std::vector<std::string> paths;
    glob_t found{};
    if (::glob(pattern.c_str(), 0, nullptr, &found) == 0)
        paths.assign(found.gl_pathv, found.gl_pathv + found.gl_pathc);
    ::globfree(&found);
    return paths;
}

std::string local_user() {
    if (const passwd* entry = ::getpwuid(::getuid())) return entry->pw_name;
    return {};
}

// The "%" tokens of an IdentityFile: %d home, %u local user, %h host,
// %r remote user, %% a percent sign; "~" first.
std::string expand_tokens(const std::string& value, const ssh_host_settings& settings,
                          std::string_view host) {
    const std::string path = expand_home(value);
    std::string result;
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (path[i] != '%' || i + 1 == path.size()) {
            result += path[i];
            continue;
        }
        switch (path[++i]) {
        case 'd': result += expand_home("~"); break;
        case 'u': result += local_user(); break;
        case 'h':
            result += settings.hostname.empty() ? std::string(host) : settings.hostname;
            break;
        case 'r': result += settings.user; break;
        case '%': result += '%'; break;
        default: result += '%', result += path[i]; break;
        }
    }
    return result;
}

std::string with_host(std::string hostname, std::string_view host) {
    for (std::size_t at = hostname.find("%h"); at != std::string::npos;
         at = hostname.find("%h", at + host.size()))
        hostname.replace(at, 2, host);
    return hostname;
}

// "LocalForward [bind:]port host:hostport", "RemoteForward" the same,
// "DynamicForward [bind:]port"; a malformed line is skipped as ssh would
// refuse it.
std::optional<forward_rule> forward_line(const std::string& keyword,
                                         const std::vector<std::string>& arguments) {
    if (keyword == "dynamicforward" && arguments.size() == 1)
        return parse_forward(forward_kind::dynamic, arguments[0]);
    if (arguments.size() != 2) return std::nullopt;
    const std::string spec = arguments[0] + ":" + arguments[1];
    if (keyword == "localforward") return parse_forward(forward_kind::local, spec);
    if (keyword == "remoteforward") return parse_forward(forward_kind::remote, spec);
    return std::nullopt;
}

} // namespace

bool ssh_config::host_matches(std::string_view host, const std::vector<std::string>& patterns) {
    bool matched = false;
    for (const std::string& pattern : patterns) {
        const bool negated = pattern.starts_with('!');
        if (!wildcard_match(host, negated ? std::string_view(pattern).substr(1) : pattern))
            continue;
        if (negated) return false;
        matched = true;
    }
    return matched;
}

ssh_config ssh_config::read(const std::string& path, const std::string& user_folder) {
    ssh_config config;
    config.entries_ = read_file(path, user_folder, 0);
    return config;
}

ssh_config ssh_config::read_users() {
    const std::string folder = expand_home("~/.ssh");
    return read(folder + "/config", folder);
}

std::vector<ssh_config::entry> ssh_config::read_file(const std::string& path,
                                                     const std::string& user_folder, int depth) {
    std::vector<entry> entries;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> words = words_of(line);
        if (words.empty() || words.front().starts_with('#')) continue;
        entry next{lower(words.front()), {words.begin() + 1, words.end()}, {}};
        if (next.keyword == "include" && depth < deepest_include) {
            for (const std::string& argument : next.arguments) {
                std::string pattern = expand_home(argument);
                if (!pattern.starts_with('/')) pattern = user_folder + "/" + pattern;
                for (const std::string& file : glob_paths(pattern)) {
                    std::vector<entry> lines = read_file(file, user_folder, depth + 1);
                    std::move(lines.begin(), lines.end(), std::back_inserter(next.included));
                }
            }
        }
        entries.push_back(std::move(next));
    }
    return entries;
}

// An included file starts in the state of the line that includes it, and
// that state returns after it; a file included from a block that does not
// apply matches no host at all.
void ssh_config::apply(const std::vector<entry>& entries, std::string_view host, bool never_match,
                       bool& active, ssh_host_settings& settings) {
    for (const entry& line : entries) {
        const std::string* value = line.arguments.empty() ? nullptr : &line.arguments.front();
        if (line.keyword == "host") {
            active = !never_match && host_matches(host, line.arguments);
        } else if (line.keyword == "match") {
            active = false;
        } else if (line.keyword == "include") {
            bool inner = active;
            apply(line.included, host, never_match || !active, inner, settings);
        } else if (!active || !value) {
            continue;
        } else if (line.keyword == "hostname" && settings.hostname.empty()) {
            settings.hostname = with_host(*value, host);
        } else if (line.keyword == "user" && settings.user.empty()) {
            settings.user = *value;
        } else if (line.keyword == "port" && !settings.port) {
            unsigned port = 0;
            const auto [end, error] =
                std::from_chars(value->data(), value->data() + value->size(), port);
            if (error == std::errc() && end == value->data() + value->size() && port > 0 &&
                port <= 0xFFFF)
                settings.port = static_cast<std::uint16_t>(port);
        } else if (line.keyword == "identityfile") {
            settings.identity_files.push_back(*value);
        } else if (line.keyword == "proxyjump" && settings.proxy_jump.empty()) {
            settings.proxy_jump = *value;
        } else if (const auto rule = forward_line(line.keyword, line.arguments)) {
            settings.forwards.push_back(*rule);
        }
    }
}

ssh_host_settings ssh_config::settings_for(const std::string& host) const {
    ssh_host_settings settings;
    bool active = true; // lines before the first "Host" apply to every host
    apply(entries_, host, false, active, settings);
    for (std::string& file : settings.identity_files)
        file = expand_tokens(file, settings, host);
    return settings;
}

std::vector<std::string> ssh_config::host_names() const {
    std::vector<std::string> names;
    const auto collect = [&](const auto& self, const std::vector<entry>& entries) -> void {
        for (const entry& line : entries) {
            if (line.keyword == "include") self(self, line.included);
            if (line.keyword != "host") continue;
            for (const std::string& name : line.arguments)
                if (name.find_first_of("*?!") == std::string::npos &&
                    std::find(names.begin(), names.end(), name) == names.end())
                    names.push_back(name);
        }
    };
    collect(collect, entries_);
    return names;
}
