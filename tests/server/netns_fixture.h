#pragma once
// Two network namespaces of the test's own joined by a veth pair, with
// addresses from 198.18.0.0/15: the server side has 198.18.0.1/24, the
// client side 198.18.0.250/24. Nothing in them reaches the host's network;
// both are deleted with the object. Code runs in a namespace on a thread
// of its own, and threads it starts stay there.

#include "platform/unique_fd.h"
#include "support/child_process.h"

#include <fcntl.h>
#include <functional>
#include <sched.h>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace netns_test {

using test_support::run_to_end;

class namespace_pair {
  public:
    static constexpr const char* server_address = "198.18.0.1";
    static constexpr const char* client_address = "198.18.0.250";

    namespace_pair() {
        const std::string tag = std::to_string(getpid());
        server_ = "vt-dhcp-s-" + tag;
        client_ = "vt-dhcp-c-" + tag;
        server_link_ = "vds" + tag;
        client_link_ = "vdc" + tag;
        ready_ = make();
    }
    ~namespace_pair() {
        for (const std::string& name : made_)
            run_to_end({"ip", "netns", "delete", name});
    }
    namespace_pair(const namespace_pair&) = delete;
    namespace_pair& operator=(const namespace_pair&) = delete;

    bool ready() const { return ready_; }
    const std::string& client() const { return client_; }
    const std::string& client_link() const { return client_link_; }

    // Runs `work` on a thread that has entered the server's (or the
    // client's) namespace; false when the namespace cannot be entered.
    bool in_server(const std::function<void()>& work) const { return in(server_, work); }
    bool in_client(const std::function<void()>& work) const { return in(client_, work); }

    // Puts another address (such as "198.18.1.1/24") on the server's link,
    // as an alias labelled "<link>:<tag>" when a tag is given.
    bool add_server_address(const std::string& address, const std::string& tag = {}) const {
        std::vector<std::string> args{"ip",  "-n",    server_, "addr",
                                      "add", address, "dev",   server_link_};
        if (!tag.empty()) args.insert(args.end(), {"label", server_link_ + ":" + tag});
        return run_to_end(args) == 0;
    }

    // Gives the client's link another hardware address.
    bool set_client_mac(const std::string& mac) const {
        return ip_client({"link", "set", client_link_, "down"}) &&
               ip_client({"link", "set", client_link_, "address", mac}) &&
               ip_client({"link", "set", client_link_, "up"});
    }

  private:
    bool make() {
        for (const std::string& name : {server_, client_}) {
            if (run_to_end({"ip", "netns", "add", name}) != 0) return false;
            made_.push_back(name);
        }
        return run_to_end({"ip", "link", "add", "name", server_link_, "netns", server_, "type",
                           "veth", "peer", "name", client_link_, "netns", client_}) == 0 &&
               run_to_end({"ip", "-n", server_, "addr", "add", std::string(server_address) + "/24",
                           "dev", server_link_}) == 0 &&
               run_to_end({"ip", "-n", server_, "link", "set", server_link_, "up"}) == 0 &&
               ip_client(
                   {"addr", "add", std::string(client_address) + "/24", "dev", client_link_}) &&
               ip_client({"link", "set", client_link_, "up"});
    }
    bool ip_client(std::vector<std::string> args) const {
        args.insert(args.begin(), {"ip", "-n", client_});
        return run_to_end(args) == 0;
    }
    static bool in(const std::string& name, const std::function<void()>& work) {
        const platform::unique_fd fd(::open(("/run/netns/" + name).c_str(), O_RDONLY | O_CLOEXEC));
        bool entered = false;
        std::thread([&] {
            entered = fd.get() >= 0 && setns(fd.get(), CLONE_NEWNET) == 0;
            if (entered) work();
        }).join();
        return entered;
    }

    std::string server_, client_, server_link_, client_link_;
    std::vector<std::string> made_;
    bool ready_ = false;
};

} // namespace netns_test
