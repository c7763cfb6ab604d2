#include "ssh2_jump_route.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace {

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

std::vector<std::string> entries_of(std::string_view list) {
    std::vector<std::string> entries;
    while (!list.empty()) {
        const std::size_t comma = list.find(',');
        const std::string_view entry = trimmed(list.substr(0, comma));
        if (!entry.empty()) entries.emplace_back(entry);
        list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
    }
    return entries;
}

class planner {
  public:
    planner(const ssh_config& config, const jump_host_finder& find)
        : config_(config), find_(find) {}

    // Places the hops of `list`, the jump hosts of the host last on the path.
    bool expand(const std::string& list) {
        const std::vector<std::string> entries = entries_of(list);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            jump_hop hop = resolve(entries[i]);
            const std::string key = route_key(hop.endpoint);
            if (seen(key)) return loop_at(entries[i]);
            // As with ssh -J a,b: only the first host's own jump hosts count.
            if (i == 0 && !hop.endpoint.jump_host.empty()) {
                path_.push_back({entries[i], key});
                if (!expand(hop.endpoint.jump_host)) return false;
                path_.pop_back();
            }
            placed_.push_back({entries[i], key});
            route_.hops.push_back(std::move(hop));
        }
        return true;
    }

    void begin_at(const std::string& name, const ssh2_endpoint& endpoint) {
        path_.push_back({name, route_key(endpoint)});
    }
    jump_route take() { return std::move(route_); }

  private:
    struct visited {
        std::string name;
        std::string key;
    };

    jump_hop resolve(const std::string& entry) const {
        jump_hop hop;
        jump_host_query query{entry, {}, {}};
        if (find_ && find_(query)) {
            hop.param = std::move(query.param);
            hop.host_id = std::move(query.host_id);
        } else {
            hop.param = parse_jump_host(entry);
        }
        hop.endpoint = endpoint_of(hop.param, config_);
        return hop;
    }

    bool seen(const std::string& key) const {
        const auto has = [&](const std::vector<visited>& list) {
            return std::ranges::any_of(list, [&](const visited& v) { return v.key == key; });
        };
        return has(path_) || has(placed_);
    }

    bool loop_at(const std::string& name) {
        std::string text;
        for (const std::vector<visited>* list : {&path_, &placed_})
            for (const visited& v : *list)
                text += v.name + " \u2192 ";
        route_.hops.clear();
        route_.loop = text + name;
        return false;
    }

    const ssh_config& config_;
    const jump_host_finder& find_;
    std::vector<visited> path_;   // the hosts whose jump hosts are being placed
    std::vector<visited> placed_; // the hops placed so far
    jump_route route_;
};

} // namespace

std::string route_key(const ssh2_endpoint& endpoint) {
    std::string key;
    for (const char ch : endpoint.address)
        key += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return key + ":" + std::to_string(endpoint.port);
}

jump_route plan_jump_route(const ssh2_param& target, const ssh2_endpoint& to,
                           const ssh_config& config, const jump_host_finder& find) {
    planner plan(config, find);
    plan.begin_at(target.hostname, to);
    plan.expand(to.jump_host);
    return plan.take();
}

ssh2_param parse_jump_host(std::string_view text) {
    ssh2_param param;
    text = trimmed(text);
    if (const std::size_t at = text.rfind('@'); at != std::string_view::npos) {
        param.username = text.substr(0, at);
        text.remove_prefix(at + 1);
    }
    std::string_view host = text, port;
    if (text.starts_with('[')) {
        if (const std::size_t close = text.find(']'); close != std::string_view::npos) {
            host = text.substr(1, close - 1);
            if (text.substr(close + 1).starts_with(':')) port = text.substr(close + 2);
        }
    } else if (const std::size_t colon = text.find(':');
               colon != std::string_view::npos && text.find(':', colon + 1) == text.npos) {
        host = text.substr(0, colon);
        port = text.substr(colon + 1);
    }
    param.hostname = host;
    unsigned value = 0;
    const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), value);
    if (error == std::errc() && end == port.data() + port.size() && value > 0 && value <= 65535)
        param.port = static_cast<std::uint16_t>(value);
    return param;
}
