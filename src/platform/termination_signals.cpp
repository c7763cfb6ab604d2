#include "termination_signals.h"

#include <cerrno>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

namespace platform {

namespace {

// The handler may only touch what is safe in a signal handler: this one
// descriptor and write().
volatile sig_atomic_t write_fd = -1;

extern "C" void on_termination_signal(int number) {
    const int saved_errno = errno;
    const unsigned char byte = static_cast<unsigned char>(number);
    // A full pipe already holds a pending close; losing this byte loses nothing.
    [[maybe_unused]] const ssize_t written = ::write(write_fd, &byte, 1);
    errno = saved_errno;
}

} // namespace

termination_signals::termination_signals() {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
        throw std::runtime_error("termination_signals: no pipe");
    read_end_.reset(ends[0]);
    write_end_.reset(ends[1]);
    write_fd = ends[1];

    struct sigaction action = {};
    action.sa_handler = on_termination_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(signals_); ++i)
        ::sigaction(signals_[i], &action, &previous_[i]);
}

termination_signals::~termination_signals() {
    for (std::size_t i = 0; i < std::size(signals_); ++i)
        ::sigaction(signals_[i], &previous_[i], nullptr);
    write_fd = -1;
}

int termination_signals::take() {
    unsigned char byte = 0;
    return ::read(read_end_.get(), &byte, 1) == 1 ? byte : 0;
}

} // namespace platform
