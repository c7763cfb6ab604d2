// The texts the HTTP server and the FTP back-end read from the network and
// the page the server writes: request heads, FTP replies and listing lines,
// escaping and size grouping.

#include "server/ftp_text.h"
#include "server/http_date.h"
#include "server/http_page.h"
#include "server/http_request.h"

#include <ctime>
#include <gtest/gtest.h>

TEST(http_request_head, takes_known_methods_and_decodes_the_target) {
    struct row {
        const char* head;
        bool parses;
        const char* path;
        bool bad_escape;
    };
    const row rows[] = {
        {"GET / HTTP/1.1", true, "/", false},
        {"HEAD /a.txt HTTP/1.1\r\nHost: x", true, "/a.txt", false},
        {"OPTIONS x HTTP/1.1", true, "/x", false},
        {"GET /a%20b.txt HTTP/1.1", true, "/a b.txt", false},
        {"GET /a%zzb HTTP/1.1", true, "/a%zzb", true},
        {"GET /a%4zb HTTP/1.1", true,
         "/a\x04"
         "b",
         false},
        {"GET /a+b HTTP/1.1", true, "/a+b", false},
        {"GET /index.html?x=1 HTTP/1.1", true, "/index.html?x=1", false},
        {"GET /a% HTTP/1.1", false, "", false},
        {"GET /a%2 HTTP/1.1", false, "", false},
        {"BREW / HTTP/1.1", false, "", false},
        {"GETX / HTTP/1.1", false, "", false},
        {"get / HTTP/1.1", false, "", false},
        {"GET /", false, "", false},
        {"GET  HTTP/1.1", false, "", false},
        {"", false, "", false},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.head);
        const auto parsed = http::parse_request_head(r.head);
        ASSERT_EQ(parsed.has_value(), r.parses);
        if (!parsed) continue;
        EXPECT_EQ(parsed->path, r.path);
        EXPECT_EQ(parsed->bad_escape, r.bad_escape);
    }
}

TEST(http_request_head, reads_the_headers_it_needs_in_any_case) {
    const auto parsed = http::parse_request_head(
        "GET /a HTTP/1.1\r\nHost: x\r\nrange:  bytes=1-2 \r\nX-Range: no\r\n"
        "IF-MODIFIED-SINCE:Sun, 06 Nov 1994 08:49:37 GMT");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->range, "bytes=1-2");
    EXPECT_EQ(parsed->if_modified_since, "Sun, 06 Nov 1994 08:49:37 GMT");
    EXPECT_EQ(http::parse_date(parsed->if_modified_since), 784111777);
    EXPECT_EQ(http::format_date(784111777), "Sun, 06 Nov 1994 08:49:37 GMT");
    EXPECT_EQ(http::header_value("GET /a HTTP/1.1", "Range"), std::nullopt);
    EXPECT_EQ(http::header_value("Range: bytes=0-1\r\nHost: x", "Range"), std::nullopt)
        << "the request line is no header";
}

TEST(http_request_head, finds_paths_that_leave_the_home) {
    const std::pair<std::string, bool> rows[] = {{"/", true},
                                                 {"/a/b.txt", true},
                                                 {"/..a/", true},
                                                 {"/a../", true},
                                                 {"/./a", true},
                                                 {"/../", false},
                                                 {"/..", false},
                                                 {"/sub/../../", false},
                                                 {"/sub\\..\\x", false},
                                                 {std::string("/a\0b", 4), false}};
    for (const auto& [path, inside] : rows)
        EXPECT_EQ(http::stays_inside(path), inside) << path;
}

TEST(ftp_reply, reads_codes_and_continuation_lines) {
    struct row {
        const char* line;
        bool parses;
        int code;
        bool continuation;
    };
    const row rows[] = {
        {"220 Ready\r\n", true, 220, false}, {"220-Welcome\r\n", true, 220, true},
        {"230\r\n", true, 230, false},       {"22", false, 0, false},
        {"abc def\r\n", false, 0, false},    {" 220 x\r\n", false, 0, false},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.line);
        const auto reply = maotai::parse_reply_line(r.line);
        ASSERT_EQ(reply.has_value(), r.parses);
        if (!reply) continue;
        EXPECT_EQ(reply->code, r.code);
        EXPECT_EQ(reply->continuation, r.continuation);
    }
}

TEST(ftp_reply, reads_the_passive_address) {
    const auto passive =
        maotai::parse_passive_reply("227 Entering Passive Mode (127,0,0,1,195,80).\r\n");
    ASSERT_TRUE(passive);
    EXPECT_EQ(passive->address, 0x7f000001u);
    EXPECT_EQ(passive->port, 195 * 256 + 80);
    EXPECT_FALSE(maotai::parse_passive_reply("227 Entering Passive Mode 127,0,0,1,195,80"));
    EXPECT_FALSE(maotai::parse_passive_reply("227 (127,0,0,1,195)"));
}

TEST(ftp_listing, reads_both_formats_and_keeps_names_whole) {
    struct row {
        const char* line;
        bool parses;
        const char* name;
        bool is_dir;
        std::uint64_t size;
    };
    const row rows[] = {
        {"01-15-21  02:30PM       <DIR>          docs", true, "docs", true, 0},
        {"01-15-21  09:05AM              1234 a b.txt", true, "a b.txt", false, 1234},
        {"01-15-21  09:05AM       <DIR>          my  docs", true, "my  docs", true, 0},
        {"01-15-21  09:05AM              many bytes", false, "", false, 0},
        {"-rw-r--r--   1 user group 1234 Jan 15 14:30 notes.txt", true, "notes.txt", false, 1234},
        {"-rw-r--r--   1 user group 99 Jan 15 14:30 a  b c.txt", true, "a  b c.txt", false, 99},
        {"drwxr-xr-x   2 user group 4096 Jan 15  2021 sub", true, "sub", true, 4096},
        {"total 8", false, "", false, 0},
        {"-rw-r--r--   1 user group 1234 Jan 15 14:30", false, "", false, 0},
        {"", false, "", false, 0},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.line);
        const auto item = maotai::parse_listing_line(r.line);
        ASSERT_EQ(item.has_value(), r.parses);
        if (!item) continue;
        EXPECT_EQ(item->name, r.name);
        EXPECT_EQ(item->is_dir, r.is_dir);
        EXPECT_EQ(item->size, r.size);
        EXPECT_EQ(item->long_entry, r.line);
    }
}

TEST(ftp_listing, reads_ms_dos_times_as_local_time) {
    const std::pair<const char*, int> rows[] = {{"01-15-21  02:30PM       <DIR>          d", 14},
                                                {"01-15-21  12:30PM       <DIR>          d", 12},
                                                {"01-15-21  12:30AM       <DIR>          d", 0}};
    for (const auto& [line, hour] : rows) {
        const auto item = maotai::parse_listing_line(line);
        ASSERT_TRUE(item) << line;
        const std::time_t when = static_cast<std::time_t>(item->mtime);
        std::tm local{};
        localtime_r(&when, &local);
        EXPECT_EQ(local.tm_year, 121) << line;
        EXPECT_EQ(local.tm_mon, 0) << line;
        EXPECT_EQ(local.tm_mday, 15) << line;
        EXPECT_EQ(local.tm_hour, hour) << line;
        EXPECT_EQ(local.tm_min, 30) << line;
    }
}

TEST(http_page, groups_sizes_and_escapes_names) {
    const std::pair<std::uint64_t, const char*> sizes[] = {
        {0, ""}, {7, "7"}, {1000, "1,000"}, {1234567, "1,234,567"}, {1002003, "1,002,003"}};
    for (const auto& [size, text] : sizes)
        EXPECT_EQ(http::grouped_size(size), text) << size;
    EXPECT_EQ(http::html_escape("<a href=\"x\">'&'</a>"),
              "&lt;a href=&quot;x&quot;&gt;&#39;&amp;&#39;&lt;/a&gt;");
    EXPECT_EQ(http::percent_encode("/a b/<x>?#%\"é"), "/a%20b/%3Cx%3E%3F%23%25%22%C3%A9");
}

TEST(http_page, lists_entries_with_links_and_sizes) {
    std::vector<maotai::entry> entries(2);
    entries[0].name = "sub";
    entries[0].is_dir = true;
    entries[1].name = "<b>.txt";
    entries[1].size = 1234;
    const std::string page = http::listing_page("T<i>", "/d x/", entries);
    EXPECT_TRUE(page.starts_with("<!DOCTYPE html>\n<html>\n<head>\n<title>T&lt;i&gt;</title>\n"));
    EXPECT_NE(page.find("<h3>Current Path: /d x/</h3><hr />\n<table>\n"), std::string::npos);
    EXPECT_NE(page.find("<a href=\"/d%20x/sub/\">sub</a></td>"), std::string::npos);
    EXPECT_NE(page.find("<a href=\"/d%20x/%3Cb%3E.txt\">&lt;b&gt;.txt</a></td>"),
              std::string::npos);
    EXPECT_NE(page.find("text-align:right;\">1,234</td></tr>\n"), std::string::npos);
    EXPECT_TRUE(page.ends_with("</body>\n</html>\n"));
}
