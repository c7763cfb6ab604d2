#pragma once
// Whose login an SSH2 prompt is about: the session's own host, or a jump
// host on the way to it. Every login message (WM_SSH2_USERNAME,
// WM_SSH2_PASSWORD, WM_SSH2_AUTH_FAILED, WM_SSH2_HOST_KEY, ...) carries a
// pointer to one as wparam; the prompts window reads the names for its
// texts and stores the answers through it.

#include <cstdint>
#include <string>

class ssh2_account {
  public:
    virtual const std::string& hostname() const = 0;
    virtual const std::string& username() const = 0;
    virtual void set_username(std::string username) = 0;
    virtual void set_password(std::string password) = 0;
    // The catalogue host whose login "Save user name" and "Save password"
    // update; empty when the host is not in the catalogue.
    virtual const std::string& host_id() const = 0;

    std::uintptr_t as_wparam() { return reinterpret_cast<std::uintptr_t>(this); }
    static ssh2_account& from_wparam(std::uintptr_t wparam) {
        return *reinterpret_cast<ssh2_account*>(wparam);
    }

  protected:
    ~ssh2_account() = default;
};
