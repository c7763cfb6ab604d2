#include "backend.h"

#include "backend_ftp.h"
#include "backend_local.h"
#include "backend_sftp.h"
#include "backend_tftp.h"

namespace maotai {

bool base::open(bool) {
    return false;
}

bool base::close() {
    return false;
}

int base::read(void*, std::size_t) {
    return -1;
}

int base::write(const void*, std::size_t) {
    return -1;
}

bool base::list(std::vector<entry>&) {
    return false;
}

void base::set_error(std::uint32_t code) {
    owner_.error = code;
}

platform::net_breaker* base::breaker() const {
    return owner_.breaker;
}

bool handle::open_backend(const url& address) {
    backend.reset();
    url copy = address;
    auto default_port = [&copy](std::uint16_t port) {
        if (copy.use_default_port) copy.port = port;
    };
    switch (copy.scheme) {
    case scheme_file: backend = std::make_unique<local>(std::move(copy), *this); break;
    case scheme_ftp:
        default_port(21);
        backend = std::make_unique<ftp>(std::move(copy), *this);
        break;
    case scheme_tftp:
        default_port(69);
        backend = std::make_unique<tftp>(std::move(copy), *this);
        break;
    case scheme_sftp:
        default_port(22);
        backend = std::make_unique<sftp>(std::move(copy), *this);
        break;
    default: return false;
    }
    return true;
}

} // namespace maotai
