#include "tunnel_board.h"

tunnel_board& tunnel_board::shared() {
    static tunnel_board board;
    return board;
}

tunnel_board::entry_id tunnel_board::add(tunnel_status status) {
    std::lock_guard lock(lock_);
    const entry_id id = next_++;
    entries_.emplace(id, std::move(status));
    return id;
}

void tunnel_board::update(entry_id id, const tunnel_status& status) {
    std::lock_guard lock(lock_);
    if (const auto found = entries_.find(id); found != entries_.end()) found->second = status;
}

void tunnel_board::remove(entry_id id) {
    std::lock_guard lock(lock_);
    entries_.erase(id);
}

std::vector<tunnel_status> tunnel_board::snapshot() const {
    std::lock_guard lock(lock_);
    std::vector<tunnel_status> copy;
    copy.reserve(entries_.size());
    for (const auto& [id, status] : entries_)
        copy.push_back(status);
    return copy;
}
