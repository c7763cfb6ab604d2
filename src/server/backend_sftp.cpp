#include "backend_sftp.h"

#include "platform/net_breaker.h"
#include "session/ssh2_endpoint.h"
#include "session/ssh2_host_key.h"
#include "session/ssh2_jump.h"
#include "session/ssh2_jump_route.h"

#include <algorithm>
#include <sys/socket.h>

namespace maotai {

sftp::~sftp() {
    tear_down();
}

// Every question a jump host's login would ask goes unanswered: unknown
// host keys are refused, and only keys log in.
bool sftp::open_through_jump(const ssh2_endpoint& endpoint, const ssh_config& config) {
    const url& where = address();
    ssh2_param target;
    target.hostname = where.host;
    jump_route route = plan_jump_route(target, endpoint, config, {});
    if (!route.loop.empty()) return false;
    jump_ = std::make_unique<ssh2_jump>(breaker() ? *breaker() : socket_.breaker(),
                                        [](ssh2_account&, unsigned, std::intptr_t) { return 0; });
    const int socket = jump_->open(std::move(route.hops), where.host, where.port);
    if (socket < 0) return false;
    socket_.reset(socket);
    if (breaker()) breaker()->enlist(socket_.get());
    return true;
}

bool sftp::open_socket() {
    const url& where = address();
    const ssh_config config = ssh_config::read_users();
    ssh2_param target;
    target.hostname = where.host;
    target.port = where.port;
    if (const ssh2_endpoint endpoint = endpoint_of(target, config); !endpoint.jump_host.empty())
        return open_through_jump(endpoint, config);
    platform::net_breaker own;
    platform::net_breaker& stopper = breaker() ? *breaker() : own;
    const platform::lookup_result found = stopper.look_up(where.host, where.port, SOCK_STREAM);
    if (found.addresses.empty()) return false;
    socket_.reset(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (socket_.get() < 0) return false;
    if (breaker()) breaker()->enlist(socket_.get());
    return platform::connect_within(socket_.get(), platform::ipv4_of(found.addresses.front()),
                                    connect_limit_ms) == 0;
}

bool sftp::connect() {
    const url& where = address();
    if (!open_socket()) return tear_down(), false;
    session_ = make_ssh2_session();
    if (!session_) return tear_down(), false;
    libssh2_session_set_timeout(session_.get(), wait_limit_ms);
    if (libssh2_session_handshake(session_.get(), socket_.get()) != 0) return tear_down(), false;
    if (check_host_key(session_.get(), where.host, where.port).status != host_key_status::known) {
        set_error(error_sftp_host_key);
        return tear_down(), false;
    }
    if (libssh2_userauth_password_ex(
            session_.get(), where.username.data(), static_cast<unsigned>(where.username.size()),
            where.password.data(), static_cast<unsigned>(where.password.size()), nullptr) != 0)
        return tear_down(), false;
    sftp_.reset(libssh2_sftp_init(session_.get()));
    if (!sftp_) return tear_down(), false;
    return true;
}

void sftp::tear_down() {
    file_.reset();
    sftp_.reset();
    session_.reset();
    if (breaker() && socket_.get() >= 0) breaker()->release(socket_.get());
    socket_.reset();
    jump_.reset();
}

bool sftp::open(bool for_write) {
    if (!connect()) return false;
    const std::string& path = address().path;
    const unsigned long flags =
        for_write ? LIBSSH2_FXF_WRITE | LIBSSH2_FXF_CREAT : LIBSSH2_FXF_READ;
    file_.reset(libssh2_sftp_open_ex(sftp_.get(), path.data(), static_cast<unsigned>(path.size()),
                                     flags, for_write ? 0644 : 0, LIBSSH2_SFTP_OPENFILE));
    if (!file_) return tear_down(), false;
    return true;
}

bool sftp::close() {
    tear_down();
    return true;
}

int sftp::read(void* buffer, std::size_t size) {
    if (!file_) return -1;
    return static_cast<int>(libssh2_sftp_read(file_.get(), static_cast<char*>(buffer), size));
}

int sftp::write(const void* data, std::size_t length) {
    if (!file_) return -1;
    return static_cast<int>(
        libssh2_sftp_write(file_.get(), static_cast<const char*>(data), length));
}

std::int64_t sftp::size() {
    if (!connect()) return -1;
    const std::string& path = address().path;
    LIBSSH2_SFTP_ATTRIBUTES attributes{};
    std::int64_t result = -1;
    if (libssh2_sftp_stat_ex(sftp_.get(), path.data(), static_cast<unsigned>(path.size()),
                             LIBSSH2_SFTP_STAT, &attributes) == 0 &&
        (attributes.flags & LIBSSH2_SFTP_ATTR_SIZE))
        result = static_cast<std::int64_t>(attributes.filesize);
    tear_down();
    return result;
}

bool sftp::list(std::vector<entry>& entries) {
    if (!connect()) return false;
    const std::string& path = address().path;
    file_.reset(libssh2_sftp_open_ex(sftp_.get(), path.data(), static_cast<unsigned>(path.size()),
                                     0, 0, LIBSSH2_SFTP_OPENDIR));
    if (!file_) return tear_down(), false;
    std::vector<entry> found;
    char name[512];
    char long_entry[512];
    LIBSSH2_SFTP_ATTRIBUTES attributes{};
    int length = 0;
    while ((length = libssh2_sftp_readdir_ex(file_.get(), name, sizeof name, long_entry,
                                             sizeof long_entry, &attributes)) > 0) {
        long_entry[sizeof long_entry - 1] = '\0';
        entry item;
        item.name.assign(name, static_cast<std::size_t>(length));
        if (attributes.flags & LIBSSH2_SFTP_ATTR_SIZE) item.size = attributes.filesize;
        if (attributes.flags & LIBSSH2_SFTP_ATTR_ACMODTIME)
            item.mtime = static_cast<std::int64_t>(attributes.mtime);
        item.long_entry = long_entry;
        item.is_dir = item.long_entry.starts_with('d');
        found.push_back(std::move(item));
    }
    std::ranges::stable_sort(found, {}, &entry::name);
    entries = std::move(found);
    tear_down();
    return true;
}

} // namespace maotai
