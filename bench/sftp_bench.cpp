// The explorer's SFTP transfers against OpenSSH's own sftp client: one
// 64 MiB file down and up through a private sshd on 127.0.0.1, both
// clients timed from connecting to the last byte, in turns for a few
// rounds. Prints the median times and Vantrel's time as a ratio of
// sftp's (below 1 is faster). Needs root, for the sshd's test user.
// usage: sftp_bench [ROUNDS]

#include "platform/message_target.h"
#include "platform/messages.h"
#include "session/create_protocol.h"
#include "session/sftp_request.h"
#include "session/ssh2_host_key.h"
#include "sshd_bench.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using clock_type = std::chrono::steady_clock;

constexpr std::size_t file_size = 64u << 20;

// The bench's own server: its key is taken without asking.
class accept_key final : public message_target {
  public:
    void post(unsigned, std::uintptr_t, std::intptr_t) override {}
    std::intptr_t send(unsigned msg, std::uintptr_t, std::intptr_t, std::stop_token) override {
        return msg == WM_SSH2_HOST_KEY ? host_key_accept_once : 1;
    }
};

double seconds_of(const std::function<bool()>& run) {
    const auto begun = clock_type::now();
    if (!run()) {
        std::fprintf(stderr, "sftp_bench: a transfer failed\n");
        std::exit(1);
    }
    return std::chrono::duration<double>(clock_type::now() - begun).count();
}

bool same_files(const fs::path& a, const fs::path& b) {
    return std::system(("cmp -s '" + a.string() + "' '" + b.string() + "'").c_str()) == 0;
}

// One explorer session: connect, run the request, wait for it, end.
bool vantrel_transfer(const sshd_fixture& server, const std::function<int(protocol&)>& submit) {
    accept_key prompts;
    protocol_param block;
    block.kind = kind_ssh2;
    block.ssh2.hostname = "127.0.0.1";
    block.ssh2.port = server.port();
    block.ssh2.username = server.user();
    block.ssh2.password = std::string(sshd_fixture::password);
    const std::unique_ptr<protocol> session =
        create_protocol(block, view_explorer, "", "xterm", &prompts);
    if (session->start() != 1) return false;
    const auto deadline = clock_type::now() + std::chrono::minutes(2);
    while (session->state() != state_connected && clock_type::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (submit(*session) != 1) return false;
    request_slot& slot = session->request();
    for (;;) {
        {
            std::lock_guard lock(slot.lock);
            if (slot.status == request_done) break;
        }
        if (clock_type::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    session->stop();
    return true;
}

// OpenSSH's client reads its commands from a file and the password from
// an askpass script, so it runs without a terminal.
bool openssh_transfer(const sshd_fixture& server, const fs::path& work,
                      const std::string& command) {
    std::ofstream(work / "commands") << command << "\n";
    const std::string line =
        "SSH_ASKPASS='" + (work / "askpass").string() + "' SSH_ASKPASS_REQUIRE=force sftp -q -P " +
        std::to_string(server.port()) +
        " -o StrictHostKeyChecking=no -o UserKnownHostsFile=/dev/null " + server.user() +
        "@127.0.0.1 <'" + (work / "commands").string() + "' >/dev/null 2>&1";
    return std::system(line.c_str()) == 0;
}

} // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    sshd_fixture server;
    if (start_sshd_for_bench(server, "sftp_bench").empty()) return 1;
    const fs::path work = server.make_folder("bench");
    const fs::path remote = fs::path(server.home()) / "bench";
    fs::create_directories(remote);
    {
        std::mt19937_64 generator(7);
        std::string bytes(file_size, '\0');
        for (std::size_t i = 0; i + 8 <= bytes.size(); i += 8) {
            const std::uint64_t value = generator();
            std::memcpy(bytes.data() + i, &value, 8);
        }
        std::ofstream(remote / "big", std::ios::binary) << bytes;
        std::ofstream(work / "big", std::ios::binary) << bytes;
        std::ofstream(work / "sent", std::ios::binary) << bytes; // uploaded under its own name
    }
    std::ofstream(work / "askpass") << "#!/bin/sh\necho '" << sshd_fixture::password << "'\n";
    chmod((work / "askpass").c_str(), 0755);
    run_command("chown -R " + server.user() + " " + remote.string());

    std::vector<double> ours_down, ours_up, theirs_down, theirs_up;
    const fs::path got = work / "got", sent = remote / "sent";
    for (int round = 0; round < rounds; ++round) {
        fs::remove_all(work / "down");
        fs::create_directory(work / "down");
        ours_down.push_back(seconds_of([&] {
            return vantrel_transfer(server,
                                    [&](protocol& t) {
                                        return submit_download(t, {(remote / "big").string()},
                                                               work / "down");
                                    }) &&
                   same_files(work / "down/big", work / "big");
        }));
        fs::remove(sent);
        ours_up.push_back(seconds_of([&] {
            return vantrel_transfer(server,
                                    [&](protocol& t) {
                                        return submit_upload(t, {work / "sent"}, remote.string());
                                    }) &&
                   same_files(sent, work / "big");
        }));
        fs::remove(got);
        theirs_down.push_back(seconds_of([&] {
            return openssh_transfer(server, work,
                                    "get " + (remote / "big").string() + " " + got.string()) &&
                   same_files(got, work / "big");
        }));
        fs::remove(sent);
        theirs_up.push_back(seconds_of([&] {
            return openssh_transfer(server, work,
                                    "put " + (work / "sent").string() + " " + sent.string()) &&
                   same_files(sent, work / "big");
        }));
    }
    const double down = median(ours_down), up = median(ours_up);
    const double their_down = median(theirs_down), their_up = median(theirs_up);
    std::printf("64 MiB, median of %d rounds, connection included\n", rounds);
    std::printf("download: vantrel %.3f s, sftp %.3f s, ratio %.2f\n", down, their_down,
                down / their_down);
    std::printf("upload:   vantrel %.3f s, sftp %.3f s, ratio %.2f\n", up, their_up, up / their_up);
    return 0;
}
