// The HTTP server on a local home against curl: files, listings, odd
// targets and methods, a large file byte for byte, requests that try to
// leave the home, names that would be markup, and clients that hold on to
// connections.

#include "http_fixture.h"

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
    start();
    EXPECT_EQ(content_type("/page.HTML"), "text/html;charset=utf-8");
    EXPECT_EQ(content_type("/page.htm"), "application/octet-stream;charset=utf-8");
    EXPECT_EQ(content_type("/a.txt"), "application/octet-stream;charset=utf-8");
    const fetch_result head = fetch("/a.txt", {"-I"});
    EXPECT_EQ(head.body, "HTTP/1.1 200 OK\r\n"
                         "Content-Type: application/octet-stream;charset=utf-8\r\n"
                         "Content-Length: 6\r\n"
                         "Connection: close\r\n\r\n");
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

    const fetch_result sub = fetch("/sub/");
    EXPECT_EQ(sub.code, "200");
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
