// The TFTP server on its own, without the program's windows: serves FOLDER
// (downloads and uploads) on ADDRESS:PORT until SIGINT or SIGTERM, printing
// its log lines of LEVEL (0 debug .. 3 none, default 2) to standard error.
//
//   tftpd_runner FOLDER PORT [ADDRESS] [LEVEL]

#include "server/tftpd.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s FOLDER PORT [ADDRESS] [LEVEL]\n", argv[0]);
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
    tftpd_param settings;
    settings.port = static_cast<unsigned>(std::atoi(argv[2]));
    settings.interface = parse_ipv4(argc > 3 ? argv[3] : "127.0.0.1").value_or(0x7F000001);
    settings.log_level = argc > 4 ? std::atoi(argv[4]) : level_error;
    settings.write_enable = true;
    settings.download_folders.choose(argv[1]);
    settings.upload_folders.choose(argv[1]);
    tftpd server;
    if (!server.start(settings)) return 1;
    int signal = 0;
    sigwait(&stop_signals, &signal);
    server.stop();
    return 0;
}
