#pragma once
// Two engines wired to each other on a fake clock: what one writes, the
// other receives, possibly damaged on the way. Time moves on only while
// the line is quiet, so time-outs happen only where they would on a line.

#include "transfer/transfer_engine.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>

namespace test_support {

using damage_fn = std::function<void(std::string&)>;

// Runs until both have finished and said their last words, or `limit` of
// fake time has passed.
inline void run_pair(transfer_engine& sender, transfer_engine& receiver,
                     const damage_fn& damage = {},
                     std::chrono::seconds limit = std::chrono::seconds(600)) {
    transfer_time now{};
    const transfer_time end = now + limit;
    sender.start(now);
    receiver.start(now);
    while (now < end) {
        sender.tick(now);
        receiver.tick(now);
        std::string forth = sender.take_output();
        const std::string back = receiver.take_output();
        if (forth.empty() && back.empty() && sender.finished() && receiver.finished()) return;
        if (damage && !forth.empty()) damage(forth);
        if (!forth.empty()) receiver.receive(forth, now);
        if (!back.empty()) sender.receive(back, now);
        if (forth.empty() && back.empty()) now += std::chrono::milliseconds(100);
    }
}

// Random bytes that do not end in SUB (XMODEM cannot tell that from its padding).
inline std::string test_bytes(std::size_t size, unsigned seed = 1) {
    std::mt19937 random(seed + static_cast<unsigned>(size));
    std::string bytes(size, '\0');
    for (char& c : bytes)
        c = static_cast<char>(random());
    if (!bytes.empty() && bytes.back() == '\x1a') bytes.back() = 'x';
    return bytes;
}

inline void write_file(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace test_support
