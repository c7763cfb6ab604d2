// The HTTP server on a local home against curl: files, listings, odd
// targets and methods, content types, byte ranges and resumed downloads,
// unchanged copies, a large file byte for byte, requests that try to leave
// the home, names that would be markup, and clients that hold on to
// connections or wait behind a slow back-end.

#include "http_fixture.h"
#include "server/http_date.h"

#include <sys/stat.h>
#include <thread>

using namespace http_test;
using namespace std::chrono_literals;

namespace {

class http_local : public server_fixture {
  protected:
    http_local() : server_fixture(httpd_limits{8192, 1000, 64}) {}

    void SetUp() override {
        server_fixture::SetUp();
        std::filesystem::create_directory(home() / "sub");
        write_file(home() / "a.txt", text("alpha\n"));
        write_file(home() / "a b.txt", text("with space\n"));
        write_file(home() / "a%zzb", text("percent\n"));
        write_file(home() / "page.HTML", text("<p>page</p>"));
        write_file(home() / "page.htm", text("<p>htm</p>"));
        write_file(home() / "sub" / "inner.txt", text("inner\n"));
        write_file(home() / "<script>alert(1)<.txt", text("x"));
        write_file(root_ / "secret.txt", text("secret\n"));
        std::filesystem::create_directory_symlink(root_, home() / "outside");
    }

    static bytes text(const std::string& s) { return bytes(s.begin(), s.end()); }
    // A file's modification time as the server writes it.
    static std::string modified(const std::filesystem::path& file) {
        struct stat info {};
        stat(file.c_str(), &info);
        return http::format_date(info.st_mtime);
    }

    // Content-Type of a HEAD request's answer.
    std::string content_type(const std::string& target) {
        const fetch_result head = fetch(target, {"-I"});
        const std::string marker = "Content-Type: ";
        const std::size_t at = head.body.find(marker);
        if (at == std::string::npos) return {};
        return head.body.substr(at + marker.size(),
                                head.body.find("\r\n", at) - at - marker.size());
    }

    // A plain TCP connection to the server.
    net_socket connect() {
        net_socket socket;
        socket.create(net_socket::stream, "127.0.0.1", server_.port());
        socket.connect_remote();
        return socket;
    }
};

} // namespace

TEST_F(http_local, serves_files_and_answers_404_for_missing_ones) {
    start();
    struct row {
        const char* target;
        const char* code;
        const char* body;
    };
    const row rows[] = {
        {"/a.txt", "200", "alpha\n"},
        {"/a%20b.txt", "200", "with space\n"},
        {"/sub/inner.txt", "200", "inner\n"},
        {"/a%zzb", "200", "percent\n"},
        {"/a.txt?x=1", "404", ""},
        {"/missing.txt", "404", ""},
        {"/sub", "404", ""},
        {"/missing/", "404", ""},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.target);
        const fetch_result got = fetch(r.target);
        EXPECT_EQ(got.status, 0);
        EXPECT_EQ(got.code, r.code);
        EXPECT_EQ(got.body, r.body);
    }
    EXPECT_TRUE(log_.has("Invalid URL!"));
    EXPECT_TRUE(log_.has("HTTP request for path '/a b.txt'"));
    EXPECT_TRUE(log_.has("Failed to access file '" + home().string() + "/missing.txt'!"));
}

TEST_F(http_local, names_the_content_type_by_extension) {
    write_file(home() / "photo.JPG", text("jpeg"));
    start();
    EXPECT_EQ(content_type("/page.HTML"), "text/html;charset=utf-8");
    EXPECT_EQ(content_type("/page.htm"), "text/html;charset=utf-8");
    EXPECT_EQ(content_type("/photo.JPG"), "image/jpeg");
    EXPECT_EQ(content_type("/a%zzb"), "application/octet-stream");
    const fetch_result head = fetch("/a.txt", {"-I"});
    EXPECT_EQ(head.body, "HTTP/1.1 200 OK\r\n"
                         "Content-Type: text/plain;charset=utf-8\r\n"
                         "Content-Length: 6\r\n"
                         "Accept-Ranges: bytes\r\n"
                         "Last-Modified: " +
                             modified(home() / "a.txt") +
                             "\r\n"
                             "Connection: close\r\n\r\n");
}

// One range a request, as curl asks for it; anything but one range of
// bytes gets the whole file.
TEST_F(http_local, answers_byte_ranges) {
    const bytes content = pattern(1000);
    write_file(home() / "r.bin", content);
    start();
    const struct {
        const char* range;
        const char* code;
        std::size_t first;
        std::size_t count;
        const char* content_range; // empty: none
    } rows[] = {
        {"bytes=0-99", "206", 0, 100, "bytes 0-99/1000"},
        {"bytes=990-", "206", 990, 10, "bytes 990-999/1000"},
        {"bytes=-10", "206", 990, 10, "bytes 990-999/1000"},
        {"bytes=-5000", "206", 0, 1000, "bytes 0-999/1000"},
        {"bytes=995-2000", "206", 995, 5, "bytes 995-999/1000"},
        {"bytes=999-999", "206", 999, 1, "bytes 999-999/1000"},
        {"bytes=1000-", "416", 0, 0, "bytes */1000"},
        {"bytes=-0", "416", 0, 0, "bytes */1000"},
        {"bytes=5-1", "200", 0, 1000, ""},
        {"bytes=0-1,5-6", "200", 0, 1000, ""},
        {"items=0-5", "200", 0, 1000, ""},
        {"bytes=x-5", "200", 0, 1000, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.range);
        std::filesystem::remove(work() / "head");
        const fetch_result got =
            fetch("/r.bin", {"-H", std::string("Range: ") + row.range, "-D", "head"});
        EXPECT_EQ(got.code, row.code);
        EXPECT_EQ(got.body,
                  std::string(content.begin() + static_cast<long>(row.first),
                              content.begin() + static_cast<long>(row.first + row.count)));
        const std::optional<bytes> head = read_file(work() / "head");
        ASSERT_TRUE(head);
        const std::string head_text(head->begin(), head->end());
        const std::string line = std::string("Content-Range: ") + row.content_range + "\r\n";
        EXPECT_EQ(head_text.find(line) != std::string::npos, *row.content_range != 0) << head_text;
    }
}

TEST_F(http_local, resumes_a_broken_download) {
    const bytes content = pattern(3 * 1024 * 1024 + 77);
    write_file(home() / "image.bin", content);
    start();
    write_file(work() / "image.bin", bytes(content.begin(), content.begin() + 1234567));
    const test_support::run_result got = test_support::run_with_output(
        {"curl", "-sS", "-C", "-", "-o", "image.bin", url("/image.bin")}, work());
    EXPECT_EQ(got.status, 0) << got.output;
    EXPECT_TRUE(read_file(work() / "image.bin") == content);
}

TEST_F(http_local, answers_304_to_a_copy_that_is_still_current) {
    start();
    const std::string stamp = modified(home() / "a.txt");
    const fetch_result same = fetch("/a.txt", {"-H", "If-Modified-Since: " + stamp});
    EXPECT_EQ(same.code, "304");
    EXPECT_EQ(same.body, "");
    const auto seconds = http::parse_date(stamp);
    ASSERT_TRUE(seconds);
    for (const std::string& older : {http::format_date(*seconds - 1), std::string("yesterday")}) {
        SCOPED_TRACE(older);
        const fetch_result changed = fetch("/a.txt", {"-H", "If-Modified-Since: " + older});
        EXPECT_EQ(changed.code, "200");
        EXPECT_EQ(changed.body, "alpha\n");
    }
}

TEST_F(http_local, lists_folders_with_escaped_names) {
    settings_.title = "Files & <more>";
    start();
    const fetch_result root = fetch("/");
    EXPECT_EQ(root.code, "200");
    EXPECT_NE(root.body.find("<title>Files &amp; &lt;more&gt;</title>"), std::string::npos);
    EXPECT_NE(root.body.find("<a href=\"/a.txt\">a.txt</a>"), std::string::npos);
    EXPECT_NE(root.body.find("<a href=\"/a%20b.txt\">a b.txt</a>"), std::string::npos);
    EXPECT_NE(root.body.find("<a href=\"/sub/\">sub</a>"), std::string::npos);
    EXPECT_NE(root.body.find("<a href=\"/%3Cscript%3Ealert%281%29%3C.txt\">"
                             "&lt;script&gt;alert(1)&lt;.txt</a>"),
              std::string::npos);
    EXPECT_EQ(root.body.find("<script>"), std::string::npos);

    EXPECT_EQ(root.body.find(">..</a>"), std::string::npos) << "nothing above the home";

    const fetch_result sub = fetch("/sub/");
    EXPECT_EQ(sub.code, "200");
    EXPECT_NE(sub.body.find("<a href=\"/sub/../\">..</a>"), std::string::npos);
    EXPECT_NE(sub.body.find("<h3>Current Path: /sub/</h3>"), std::string::npos);
    EXPECT_NE(sub.body.find("<a href=\"/sub/inner.txt\">inner.txt</a>"), std::string::npos);
}

TEST_F(http_local, uses_the_default_title) {
    start();
    EXPECT_NE(fetch("/").body.find("<title>Welcome to Vantrel!</title>"), std::string::npos);
}

TEST_F(http_local, never_leaves_its_home) {
    start();
    for (const char* target :
         {"/../", "/%2e%2e/", "/sub/../../", "/../secret.txt", "/%2e%2e/secret.txt",
          "/sub/..%2f..%2fsecret.txt", "/sub/%2e%2e/%2e%2e/secret.txt", "/..%5csecret.txt",
          "/outside/secret.txt", "/outside/", "/a.txt%00.html"}) {
        SCOPED_TRACE(target);
        const fetch_result got = fetch(target);
        EXPECT_EQ(got.code, "404");
        EXPECT_EQ(got.body, "");
    }
}

TEST_F(http_local, answers_any_known_method_and_drops_others) {
    start();
    for (const char* method : {"POST", "PUT", "DELETE", "OPTIONS"})
        EXPECT_EQ(fetch("/a.txt", {"-X", method}).body, "alpha\n") << method;
    const fetch_result brew = fetch("/", {"-X", "BREW"});
    EXPECT_EQ(brew.status, 52) << "curl's code for an empty reply";
    EXPECT_TRUE(log_.has("Failed to parse the HTTP request!"));
    EXPECT_TRUE(log_.has("Failed to handle the HTTP request!"));
}

TEST_F(http_local, streams_a_large_file_exactly) {
    settings_.log_level = level_information;
    start();
    const bytes content = pattern(5 * 1024 * 1024 + 123);
    write_file(home() / "big.bin", content);
    const fetch_result got = fetch("/big.bin");
    EXPECT_EQ(got.code, "200");
    EXPECT_TRUE(got.body == std::string(content.begin(), content.end()));

    // A client that leaves in the middle of the file ends only its own connection.
    for (int i = 0; i < 3; ++i) {
        net_socket leaving = connect();
        const std::string request = "GET /big.bin HTTP/1.1\r\n\r\n";
        ASSERT_EQ(leaving.send(request.data(), request.size()), static_cast<int>(request.size()));
        char some[4096];
        ASSERT_GT(leaving.receive(some, sizeof some, 3000), 0);
        leaving.close();
    }
    EXPECT_EQ(fetch("/a.txt").body, "alpha\n");
    EXPECT_TRUE(log_.has("Failed to send a data block!"));
}

TEST_F(http_local, answers_404_for_a_home_of_unknown_scheme) {
    settings_.home_paths.choose("gopher://127.0.0.1/");
    start();
    EXPECT_EQ(fetch("/").code, "404");
    EXPECT_EQ(fetch("/a.txt").code, "404");
}

TEST_F(http_local, closes_oversized_heads_and_silent_clients) {
    start();
    net_socket oversized = connect();
    const std::string head = "GET /" + std::string(9000, 'a');
    ASSERT_EQ(oversized.send(head.data(), head.size()), static_cast<int>(head.size()));
    char reply[64];
    auto before = std::chrono::steady_clock::now();
    EXPECT_EQ(oversized.receive(reply, sizeof reply, 3000), 0) << "closed without an answer";
    EXPECT_LT(std::chrono::steady_clock::now() - before, 500ms);

    net_socket silent = connect();
    before = std::chrono::steady_clock::now();
    EXPECT_LE(silent.receive(reply, sizeof reply, 5000), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - before, 4s);
    EXPECT_EQ(fetch("/a.txt").body, "alpha\n");
}

TEST_F(http_local, keeps_serving_beyond_its_connection_limit) {
    start();
    std::vector<net_socket> crowd;
    for (int i = 0; i < 66; ++i)
        crowd.push_back(connect());
    // 64 are served and the rest wait in the backlog, curl among them, until
    // the silent ones are closed after a second.
    const fetch_result got = fetch("/a.txt", {"--max-time", "10"});
    EXPECT_EQ(got.code, "200");
    EXPECT_EQ(got.body, "alpha\n");
    EXPECT_TRUE(server_.is_running());
}

namespace {

// A home on an FTP server that never greets: each request holds the worker
// for the second the back-end waits for the greeting, longer than the idle
// limit of 400 ms.
class http_slow_home : public server_fixture {
  protected:
    http_slow_home() : server_fixture(httpd_limits{8192, 400, 64}) {}

    void SetUp() override {
        server_fixture::SetUp();
        sockaddr_in any{};
        any.sin_family = AF_INET;
        any.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_TRUE(silent_ftp_.bind_to(net_socket::stream, any));
        ASSERT_EQ(::listen(silent_ftp_.handle(), 8), 0);
        settings_.home_paths.choose(
            "ftp://127.0.0.1:" + std::to_string(ntohs(silent_ftp_.local->sin_port)) + "/");
        start();
    }

    net_socket connect() {
        net_socket socket;
        socket.create(net_socket::stream, "127.0.0.1", server_.port());
        socket.connect_remote();
        return socket;
    }

    net_socket silent_ftp_;
};

} // namespace

// A client whose request comes in while the worker is held up by the slow
// back-end has moved its bytes in time: it is served, not dropped as idle
// for the time it was connected.
TEST_F(http_slow_home, idle_time_counts_from_the_last_bytes_moved) {
    net_socket waiting = connect();
    net_socket slow = connect();
    const std::string request = "GET /a.txt HTTP/1.1\r\n\r\n";
    ASSERT_EQ(slow.send(request.data(), request.size()), static_cast<int>(request.size()));
    std::this_thread::sleep_for(300ms);
    ASSERT_EQ(waiting.send(request.data(), request.size()), static_cast<int>(request.size()));
    char reply[64] = {};
    ASSERT_GT(waiting.receive(reply, sizeof reply - 1, 8000), 0)
        << "the waiting client was dropped";
    EXPECT_EQ(std::string(reply).substr(0, 22), "HTTP/1.1 404 NOT FOUND");
    // One that sends nothing is still closed after the limit.
    net_socket silent = connect();
    EXPECT_LE(silent.receive(reply, sizeof reply, 8000), 0);
}
