#pragma once
// What the benchmarks against the private sshd share: the server started
// with the client's files kept out of the user's home, and the median of
// the rounds.

#include "../tests/integration/sshd_fixture.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// Starts `server`. The client's home and config folder (known_hosts, keys)
// become a folder of the server's, and no agent is asked. The client's
// home, or empty after printing why the server did not start.
inline std::string start_sshd_for_bench(sshd_fixture& server, const char* program) {
    if (const std::string why = server.start(); !why.empty()) {
        std::fprintf(stderr, "%s: %s\n", program, why.c_str());
        return {};
    }
    const std::string home = server.make_folder("client");
    setenv("HOME", home.c_str(), 1);
    setenv("APPDATA", home.c_str(), 1);
    unsetenv("SSH_AUTH_SOCK");
    return home;
}

inline double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}
