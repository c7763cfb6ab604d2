#pragma once
// An HTTP server of the test's own on 127.0.0.1 and a port the system picks,
// publishing a fresh folder (or any home address), with its log captured;
// curl as the client.

#include "server/httpd.h"
#include "support/child_process.h"
#include "support/temp_folder.h"
#include "tftp_fixture.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>

namespace http_test {

using tftp_test::bytes;
using tftp_test::pattern;
using tftp_test::read_file;
using tftp_test::write_file;

struct fetch_result {
    int status = -1;  // curl's exit status
    std::string code; // the HTTP status, "000" when there was none
    std::string body;
};

class server_fixture : public testing::Test {
  protected:
    explicit server_fixture(httpd_limits limits = {}) : server_(limits) {}

    void SetUp() override {
        ASSERT_TRUE(temp_.made());
        root_ = temp_.string();
        std::filesystem::create_directory(home());
        std::filesystem::create_directory(work());
        settings_.interface = INADDR_LOOPBACK;
        settings_.port = 0;
        settings_.log_level = level_debug;
        settings_.home_paths.choose(home().string());
    }
    void TearDown() override { server_.stop(); }

    void start() { ASSERT_TRUE(server_.start(settings_)); }
    std::filesystem::path home() const { return root_ / "home"; }
    std::filesystem::path work() const { return root_ / "client"; }
    std::string url(const std::string& target) const {
        return "http://127.0.0.1:" + std::to_string(server_.port()) + target;
    }

    // curl on `target` as it stands ("/../" is not tidied away).
    fetch_result fetch(const std::string& target, std::vector<std::string> options = {}) {
        std::vector<std::string> argv{"curl", "-sS", "--path-as-is", "-o",
                                      "body", "-w",  "%{http_code}"};
        argv.insert(argv.end(), options.begin(), options.end());
        argv.push_back(url(target));
        std::filesystem::remove(work() / "body");
        const test_support::run_result run = test_support::run_with_output(argv, work());
        fetch_result result;
        result.status = run.status;
        result.code = run.output.substr(run.output.size() >= 3 ? run.output.size() - 3 : 0);
        if (const auto body = read_file(work() / "body"))
            result.body.assign(body->begin(), body->end());
        return result;
    }

    tftp_test::log_capture log_{"httpd"};
    test_support::temp_folder temp_{"vantrel-http"};
    std::filesystem::path root_;
    httpd_param settings_;
    httpd server_;
};

} // namespace http_test
