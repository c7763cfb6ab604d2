// Addresses of the file-system back-ends and the path helpers.

#include "server/backend.h"
#include "server/url.h"

#include <gtest/gtest.h>

using maotai::parse_url;

TEST(parse_url, reads_scheme_host_port_path_and_login) {
    struct row {
        const char* text;
        int scheme;
        const char* host;
        bool default_port;
        int port;
        const char* path;
        const char* user;
        const char* password;
    };
    const row rows[] = {
        {"ftp://example/pub/a.txt", maotai::scheme_ftp, "example", true, 0, "/pub/a.txt", "", ""},
        {"sftp://h:2222/x?username=u&password=p", maotai::scheme_sftp, "h", false, 2222, "/x", "u",
         "p"},
        {"sftp://h/x?user=u", maotai::scheme_sftp, "h", true, 0, "/x", "u", ""},
        {"sftp://h/x?u=a&pass=b&other=c", maotai::scheme_sftp, "h", true, 0, "/x", "a", "b"},
        {"sftp://h/x?novalue&password=p", maotai::scheme_sftp, "h", true, 0, "/x", "", ""},
        {"FTP://h/x", maotai::scheme_ftp, "h", true, 0, "/x", "", ""},
        {"tftp://10.0.0.1:6969/boot.bin", maotai::scheme_tftp, "10.0.0.1", false, 6969, "/boot.bin",
         "", ""},
        {"ft://h/x", maotai::scheme_ftp, "h", true, 0, "/x", "", ""},
        {"C:\\www", maotai::scheme_file, "", true, 0, "C:\\www", "", ""},
        {"file://C:/www", maotai::scheme_file, "", true, 0, "C:/www", "", ""},
        {"/srv/www", maotai::scheme_file, "", true, 0, "/srv/www", "", ""},
        {"ftp://h", maotai::scheme_ftp, "h", true, 0, "", "", ""},
        {"ftp://h?user=u", maotai::scheme_ftp, "h?user=u", true, 0, "", "", ""},
        {"ftp://h:abc/x", maotai::scheme_ftp, "h", true, 0, "/x", "", ""},
        {"ftp://h:21", maotai::scheme_ftp, "h", false, 21, "", "", ""},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.text);
        const auto parsed = parse_url(r.text);
        ASSERT_TRUE(parsed);
        EXPECT_EQ(parsed->scheme, r.scheme);
        EXPECT_EQ(parsed->host, r.host);
        EXPECT_EQ(parsed->use_default_port, r.default_port);
        EXPECT_EQ(parsed->port, r.port);
        EXPECT_EQ(parsed->path, r.path);
        EXPECT_EQ(parsed->username, r.user);
        EXPECT_EQ(parsed->password, r.password);
    }
}

TEST(parse_url, refuses_unknown_schemes) {
    for (const char* text : {"gopher://h/", "http://h/x", "ftpx://h/"})
        EXPECT_FALSE(parse_url(text)) << text;
}

TEST(handle, makes_a_backend_for_known_schemes_only) {
    for (const char* text : {"/srv", "ftp://h/x", "tftp://h/x", "sftp://h/x"}) {
        maotai::handle handle;
        EXPECT_TRUE(handle.open_backend(*parse_url(text))) << text;
        EXPECT_NE(handle.backend, nullptr) << text;
    }
    maotai::handle none;
    EXPECT_FALSE(none.open_backend(maotai::url{}));
    EXPECT_EQ(none.backend, nullptr);
}

TEST(path_helpers, normalise_and_split) {
    const std::pair<const char*, const char*> normalised[] = {
        {"C:\\www\\\\a\\", "C:/www/a"}, {"//a///b/", "/a/b"}, {"/", "/"}, {"", ""}};
    for (const auto& [in, out] : normalised)
        EXPECT_EQ(maotai::normalize_path(in), out) << in;
    const std::tuple<const char*, const char*, const char*> splits[] = {
        {"/a/b.txt", "/a", "b.txt"}, {"/b.txt", "/", "b.txt"}, {"b.txt", ".", "b.txt"}};
    for (const auto& [in, folder, name] : splits) {
        const maotai::split_result parts = maotai::split_path(in);
        EXPECT_EQ(parts.folder, folder) << in;
        EXPECT_EQ(parts.name, name) << in;
    }
}
