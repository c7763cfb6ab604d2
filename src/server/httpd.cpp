#include "httpd.h"

#include "platform/config_folder.h"
#include "platform/time_text.h"
#include "server_socket.h"

#include <arpa/inet.h>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <sys/socket.h>
#include <vector>

namespace {

constexpr char already_running_text[] = "httpd is already running!";
constexpr char started_text[] = "HTTP Server started";
constexpr char stopped_text[] = "HTTP Server stopped";
constexpr char request_failed_text[] = "Failed to handle the HTTP request!";
constexpr char response_failed_text[] = "Failed to handle the HTTP response!";
constexpr char default_title[] = "Welcome to Vantrel!";

constexpr int listen_backlog = 5;

} // namespace

httpd::httpd(httpd_limits limits) : server("httpd"), limits_(limits) {}

httpd::~httpd() {
    stop();
}

bool httpd::start(const httpd_param& settings) {
    if (is_running()) {
        log(level_information, already_running_text);
        return true;
    }
    stop(); // what a worker that ended by itself has left
    set_log_level(settings.log_level);
    site_.home = maotai::parse_url(settings.home_paths.chosen_or(platform::program_folder()));
    site_.local_root.clear();
    if (site_.home && site_.home->scheme == maotai::scheme_file) {
        std::error_code error;
        site_.local_root = std::filesystem::weakly_canonical(
            maotai::normalize_path(site_.home->path.empty() ? "." : site_.home->path), error);
    }
    site_.title = settings.title.empty() ? default_title : settings.title;
    breaker_.rearm();
    site_.breaker = &breaker_;
    clear_start_error();
    const socket_spec spec{
        net_socket::stream, settings.interface, static_cast<std::uint16_t>(settings.port), {}};
    start_failure failure;
    if (!open_server_socket(listener_, spec, failure)) return fail_start(std::move(failure));
    if (fcntl(listener_.handle(), F_SETFL, O_NONBLOCK) != 0 ||
        ::listen(listener_.handle(), listen_backlog) != 0) {
        const int error = errno;
        listener_.close();
        return fail_start(bind_failure(error, true, spec.port, format_ipv4(spec.address)));
    }
    listener_.set_state(net_socket::listening);
    if (!start_worker()) {
        listener_.close();
        return false;
    }
    return true;
}

bool httpd::stop() {
    breaker_.break_off();
    server::stop();
    listener_.close();
    connections_.clear();
    return true;
}

std::uint16_t httpd::port() const {
    return listener_.local ? ntohs(listener_.local->sin_port) : 0;
}

void httpd::run() {
    // sendfile has no MSG_NOSIGNAL: with SIGPIPE blocked in this thread, a
    // write to a connection the client has left fails with EPIPE instead of
    // ending the program.
    sigset_t pipe_signal;
    sigemptyset(&pipe_signal);
    sigaddset(&pipe_signal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe_signal, nullptr);
    log(level_information, started_text);
    std::vector<pollfd> watched;
    std::vector<http_connection*> owners; // the connection of each entry; null for the listener
    while (is_running()) {
        watched.clear();
        owners.clear();
        // At the limit the listener is not watched: new clients wait in the
        // backlog until a connection ends.
        if (connections_.size() < limits_.max_connections) {
            watched.push_back({listener_.handle(), POLLIN, 0});
            owners.push_back(nullptr);
        }
        for (const auto& connection : connections_) {
            const short events = connection->state() == http_connection::reading ? POLLIN : POLLOUT;
            watched.push_back({connection->handle(), events, 0});
            owners.push_back(connection.get());
        }
        const int ready =
            ::poll(watched.data(), watched.size(), static_cast<int>(wait_limit_us / 1000));
        if (ready < 0 && errno != EINTR) break;
        for (std::size_t i = 0; ready > 0 && i < watched.size(); ++i) {
            if (!watched[i].revents) continue;
            http_connection* connection = owners[i];
            if (!connection) {
                accept_connection();
                continue;
            }
            bool ok = true;
            if (connection->state() == http_connection::reading) {
                ok = connection->on_readable();
                if (!ok) log(level_error, request_failed_text);
            }
            // A request just read is answered at once: its socket can
            // nearly always take the answer without another wait.
            if (ok && connection->state() != http_connection::reading) {
                ok = connection->on_writable();
                if (!ok) log(level_error, response_failed_text);
            }
            if (!ok || connection->state() == http_connection::finished)
                connections_.remove_if(
                    [connection](const auto& c) { return c.get() == connection; });
        }
        close_idle(platform::steady_ms());
    }
    log(level_information, stopped_text);
}

// Takes every client waiting, up to the limit; the listener does not block.
void httpd::accept_connection() {
    while (connections_.size() < limits_.max_connections) {
        const int fd =
            ::accept4(listener_.handle(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) return;
        connections_.push_back(std::make_unique<http_connection>(
            *this, site_, platform::unique_fd(fd), limits_.max_head));
    }
}

// Idle is a connection whose client has moved no byte for the limit. One
// that has something to do, waiting while the worker was busy elsewhere
// (such as in a slow back-end call), is not idle: it is served next.
void httpd::close_idle(std::int64_t now_ms) {
    connections_.remove_if([&](const auto& connection) {
        if (now_ms - connection->last_activity() <= limits_.idle_ms) return false;
        pollfd waiting{
            connection->handle(),
            static_cast<short>(connection->state() == http_connection::reading ? POLLIN : POLLOUT),
            0};
        return ::poll(&waiting, 1, 0) == 0;
    });
}
