#pragma once
// What every running forwarding rule of every session is doing, for the
// tunnels pane: session workers publish, the pane takes a copy. One board
// serves the whole program.

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

struct tunnel_status {
    enum class state : std::uint8_t { starting, listening, failed };

    std::string session; // the session's title
    std::string rule;    // the rule as an option, "-L 8080:localhost:80"
    state now = state::starting;
    std::string error; // why it failed, in the system's words
    int connections = 0;
    std::uint64_t bytes_sent = 0;     // towards the server
    std::uint64_t bytes_received = 0; // from the server

    bool operator==(const tunnel_status&) const = default;
};

class tunnel_board {
  public:
    using entry_id = std::uint64_t;

    static tunnel_board& shared();

    entry_id add(tunnel_status status);
    void update(entry_id id, const tunnel_status& status);
    void remove(entry_id id);
    // In the order the rules were added.
    std::vector<tunnel_status> snapshot() const;

  private:
    mutable std::mutex lock_;
    entry_id next_ = 1;
    std::map<entry_id, tunnel_status> entries_;
};
