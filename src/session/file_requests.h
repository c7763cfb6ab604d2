#pragma once
// The explorer's remote file requests, served by a transport that carries
// SFTP (SSH2). An explorer's worker asks its transport for this interface
// once it is open; a transport without it serves no files, and every
// request to it fails.

#include "request_slot.h"

#include <memory>
#include <string>

class file_requests {
  public:
    // Carries out one request (sftp_request.h names the codes and the
    // argument each one carries): 1 done, 0 failed with the reason in
    // `message`. A listing comes back in `listing`.
    virtual int execute(int code, const request_argument& argument,
                        std::unique_ptr<request_listing>& listing, std::string& message) = 0;
    // Where the explorer starts: the first line "pwd" printed at the last
    // open; may be empty.
    virtual const std::string& remote_folder() const = 0;

  protected:
    ~file_requests() = default;
};
