#include "serial_port.h"

#include "config_folder.h"
#include "serial_line.h"

#include <asm/termbits.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>

namespace platform {
namespace {

struct device_family {
    const char* prefix; // in /dev
    unsigned first;     // the COM number of index 0
};
constexpr device_family families[] = {{"ttyS", 1}, {"ttyUSB", 33}, {"ttyACM", 65}};
constexpr unsigned family_size = 32;

// Serial frames tolerate about this much difference between the two ends.
bool speed_close_enough(speed_t asked, speed_t got) {
    const speed_t diff = asked > got ? asked - got : got - asked;
    return diff * 100 <= asked * 3;
}

} // namespace

std::string serial_device(unsigned number) {
    const std::string link = config_folder() + "/comports/COM" + std::to_string(number);
    struct stat st {};
    if (lstat(link.c_str(), &st) == 0) return link;
    for (const device_family& family : families)
        if (number >= family.first && number < family.first + family_size)
            return std::string("/dev/") + family.prefix + std::to_string(number - family.first);
    return "";
}

unsigned com_number_of(const std::string& name) {
    // ttyS is a prefix of neither other family, so the first match decides.
    for (const device_family& family : families) {
        const std::size_t length = std::strlen(family.prefix);
        if (name.compare(0, length, family.prefix) != 0 || name.size() == length) continue;
        const std::string digits = name.substr(length);
        if (digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 2)
            return 0;
        const unsigned index = static_cast<unsigned>(std::stoul(digits));
        return index < family_size ? family.first + index : 0;
    }
    return 0;
}

bool serial_port::open(const std::string& path, const serial_line& line) {
    close();
    error_.clear();
    fd_.reset(::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (!fd_) return fail(path, errno);
    // TIOCEXCL keeps other programs out but not root; the lock also keeps
    // a second session of ours out, whoever runs it.
    if (flock(fd_.get(), LOCK_EX | LOCK_NB) != 0) return fail(path + " is in use", 0);
    if (ioctl(fd_.get(), TIOCEXCL) != 0) return fail(path, errno);
    return configure(line);
}

bool serial_port::configure(const serial_line& line) {
    if (!set_line(line)) {
        fd_.reset();
        return false;
    }
    // DTR and RTS stay low: nothing here uses them for flow control. Lines
    // without modem signals (a pty) refuse the call, which does no harm.
    (void)set_modem_lines(false, false);
    if (ioctl(fd_.get(), TCFLSH, TCOFLUSH) != 0) return fail("cannot flush output", errno);
    return true;
}

bool serial_port::set_line(const serial_line& line) {
    const std::optional<termios2> wanted = line_termios(line);
    if (!wanted) return refuse("unsupported line settings", 0);
    termios2 before{};
    if (ioctl(fd_.get(), TCGETS2, &before) != 0) return refuse("cannot read line settings", errno);
    if (ioctl(fd_.get(), TCSETS2, &*wanted) != 0)
        return refuse("cannot apply line settings", errno);
    // Drivers adjust a speed they cannot make instead of refusing it. The
    // frame bits are not compared: a pty, having no wire, resets them to 8N1.
    termios2 applied{};
    if (ioctl(fd_.get(), TCGETS2, &applied) != 0) return refuse("cannot read line settings", errno);
    if (!speed_close_enough(wanted->c_ospeed, applied.c_ospeed)) {
        (void)ioctl(fd_.get(), TCSETS2, &before);
        return refuse("the driver does not take the speed " + std::to_string(line.baudrate), 0);
    }
    return true;
}

bool serial_port::set_modem_lines(bool dtr, bool rts) {
    const int raised = (dtr ? TIOCM_DTR : 0) | (rts ? TIOCM_RTS : 0);
    const int lowered = (dtr ? 0 : TIOCM_DTR) | (rts ? 0 : TIOCM_RTS);
    if (raised && ioctl(fd_.get(), TIOCMBIS, &raised) != 0)
        return refuse("cannot set the modem lines", errno);
    if (lowered && ioctl(fd_.get(), TIOCMBIC, &lowered) != 0)
        return refuse("cannot set the modem lines", errno);
    return true;
}

bool serial_port::set_break(bool on) {
    if (ioctl(fd_.get(), on ? TIOCSBRK : TIOCCBRK) != 0)
        return refuse("cannot send a break", errno);
    return true;
}

// `error` is the errno of the failed call, 0 when none failed.
bool serial_port::fail(const std::string& what, int error) {
    refuse(what, error);
    fd_.reset();
    return false;
}

bool serial_port::refuse(const std::string& what, int error) {
    error_ = error ? what + ": " + std::strerror(error) : what;
    return false;
}

int serial_port::read(std::span<char> buffer) {
    pollfd p{fd_.get(), POLLIN, 0};
    const int ready = poll(&p, 1, 0);
    if (ready == 0) return 0;
    if (ready < 0) return errno == EINTR ? 0 : -1;
    const ssize_t got = ::read(fd_.get(), buffer.data(), buffer.size());
    if (got > 0) return static_cast<int>(got);
    if (got < 0 && (errno == EAGAIN || errno == EINTR)) return 0;
    // Readable yet nothing to read: the device hung up (unplugged, or the
    // other end of a pty closed).
    return -1;
}

int serial_port::write(std::span<const char> bytes, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::write(fd_.get(), bytes.data() + done, bytes.size() - done);
        if (put > 0) {
            done += static_cast<std::size_t>(put);
            continue;
        }
        if (put < 0 && errno != EAGAIN && errno != EINTR) return -1;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd p{fd_.get(), POLLOUT, 0};
        if (poll(&p, 1, static_cast<int>(left.count())) < 0 && errno != EINTR) return -1;
        if (p.revents & (POLLERR | POLLHUP)) return -1;
    }
    return static_cast<int>(done);
}

} // namespace platform
