#pragma once
// The hyperlinks a host opened with OSC 8, by the small number each linked
// cell carries (cell_attributes::link). The table is bounded: when it is
// full, the screen hands it the ids its cells still show and the others
// are freed for new links.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class link_table {
  public:
    static constexpr std::size_t max_links = 4096;
    static constexpr std::size_t max_uri = 2048;

    // The id of `uri` opened with the host's id parameter `key` (empty for
    // none): the same pair gets the same id, so the parts of one link drawn
    // apart (a link wrapped by a full-screen program) light up together.
    // 0 when the URI is not one (empty, too long, with controls or spaces)
    // or the table is full.
    std::uint16_t open(std::string_view uri, std::string_view key);
    // The target of `id`; empty for 0 or a freed id.
    const std::string& uri(std::uint16_t id) const;
    bool full() const { return free_.empty() && entries_.size() == max_links; }
    // Frees every id whose entry in `used` (indexed by id) is false.
    void keep_only(const std::vector<bool>& used);
    // True once per so many refusals while full: collecting costs a pass
    // over the whole scrollback, which must not happen for every link.
    bool worth_collecting();

  private:
    struct entry {
        std::string uri;
        std::string key; // what open() finds it by
    };
    std::vector<entry> entries_; // id - 1
    std::vector<std::uint16_t> free_;
    std::unordered_map<std::string, std::uint16_t> by_key_;
    unsigned refusals_ = 0;
    bool collected_ = false;
};

// Whether a link may be opened from the terminal: http, https, mailto and
// file only. A host must not make a click run `javascript:` or a custom
// scheme's handler.
bool link_may_open(std::string_view uri);
