// One Tiny Server on its own, without the program's windows, for the
// benchmarks: the TFTP server serving FOLDER for downloads and uploads, or
// the HTTP server publishing it, on ADDRESS:PORT until SIGINT or SIGTERM.
// Log lines of LEVEL (0 debug .. 3 none, default 2) go to standard error.
//
//   server_runner tftp|http FOLDER PORT [ADDRESS] [LEVEL]

#include "server/httpd.h"
#include "server/tftpd.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <unistd.h>

namespace {

template <typename Param> void set_common(Param& settings, int argc, char** argv) {
    settings.port = static_cast<unsigned>(std::atoi(argv[3]));
    settings.interface = parse_ipv4(argc > 4 ? argv[4] : "127.0.0.1").value_or(0x7F000001);
    settings.log_level = argc > 5 ? std::atoi(argv[5]) : level_error;
}

// The chosen server, started; none when the kind is unknown or it did not start.
std::unique_ptr<server> start_server(int argc, char** argv) {
    const char* folder = argv[2];
    if (std::strcmp(argv[1], "tftp") == 0) {
        tftpd_param settings;
        set_common(settings, argc, argv);
        settings.write_enable = true;
        settings.download_folders.choose(folder);
        settings.upload_folders.choose(folder);
        auto tftp = std::make_unique<tftpd>();
        if (!tftp->start(settings)) return nullptr;
        return tftp;
    }
    if (std::strcmp(argv[1], "http") == 0) {
        httpd_param settings;
        set_common(settings, argc, argv);
        settings.home_paths.choose(folder);
        auto http = std::make_unique<httpd>();
        if (!http->start(settings)) return nullptr;
        return http;
    }
    return nullptr;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s tftp|http FOLDER PORT [ADDRESS] [LEVEL]\n", argv[0]);
        return 2;
    }
    sigset_t stop_signals;
    sigemptyset(&stop_signals);
    sigaddset(&stop_signals, SIGINT);
    sigaddset(&stop_signals, SIGTERM);
    // Blocked before the worker starts, so only sigwait below sees them.
    pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);

    server::set_log_sink(
        [](std::string_view line) { std::fwrite(line.data(), 1, line.size(), stderr); });
    const std::unique_ptr<server> running = start_server(argc, argv);
    if (!running) return 1;
    int signal = 0;
    sigwait(&stop_signals, &signal);
    running->stop();
    return 0;
}
