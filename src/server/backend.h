#pragma once
// The file-system back-ends behind one interface: a local folder, an FTP,
// a TFTP or an SFTP server. A back-end lives for one operation of its user
// (size, list, or open–read/write–close) and connects afresh for it; every
// call blocks until it is done or its time limit has passed.

#include "url.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class net_breaker;
}

namespace maotai {

struct entry {
    std::string name;
    bool is_dir = false;
    std::int64_t mtime = 0; // seconds since 1970; 0 when unknown
    std::uint64_t size = 0; // 0 for folders and when unknown
    std::string long_entry; // the listing line as the server sent it
};

// Codes left in handle::error.
enum error_code : std::uint32_t {
    error_no_backend = 2,
    error_already_open = 3,
    error_tftp_socket = 4,
    error_tftp_send = 5,
    error_tftp_no_reply = 6,
    error_ftp_open = 0x1000004,
    error_ftp_transfer = 0x1000005,
    error_ftp_cwd = 0x1000006,
    error_ftp_size = 0x1000007,
    error_tftp_request_size = 0x2000000,
    error_tftp_bad_reply = 0x2000001,
    error_tftp_error_packet = 0x2000002, // plus the server's error code
    error_local_list = 0x3000000,
    error_sftp_host_key = 0x4000000, // the server's key is not on record, or changed
};

class handle;

class base {
  public:
    base(url address, handle& owner) : url_(std::move(address)), owner_(owner) {}
    virtual ~base() = default;
    base(const base&) = delete;
    base& operator=(const base&) = delete;

    virtual bool open(bool for_write);
    virtual bool close();
    // Bytes read, 0 at the end, -1 on failure.
    virtual int read(void* buffer, std::size_t size);
    // Bytes written or -1.
    virtual int write(const void* data, std::size_t length);
    // The file's size, or -1 when it is unknown or the file cannot be had.
    virtual std::int64_t size() = 0;
    // Replaces `entries` with the folder's content.
    virtual bool list(std::vector<entry>& entries);
    // The open file's descriptor when it is a local file that may be sent
    // straight from the system (sendfile); -1 when it has to be read.
    virtual int descriptor() const { return -1; }

  protected:
    void set_error(std::uint32_t code);
    const url& address() const { return url_; }
    // What the user breaks the back-end's network calls off with; may be null.
    platform::net_breaker* breaker() const;

  private:
    url url_;
    handle& owner_;
};

class handle {
  public:
    enum mode_bits : std::uint32_t { open_read = 1, open_write = 2 };

    // Makes the back-end for `address`'s scheme in place of any present one,
    // with the scheme's port when none was given; false for an unknown scheme.
    bool open_backend(const url& address);

    std::unique_ptr<base> backend;
    std::uint32_t mode = 0;
    std::uint32_t error = 0;
    // Breaks off the back-end's connects, lookups and transfers when its
    // user stops; none for a user that never stops it from another thread.
    platform::net_breaker* breaker = nullptr;
};

} // namespace maotai
