#include "capture_file.h"
#include "session/echo.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

const std::string M(capture_marker);

// An echo transport opened on a capture file holding `bytes`.
struct opened_echo {
    explicit opened_echo(const std::string& bytes) : file(bytes) {
        protocol_param p;
        p.kind = kind_echo;
        p.echo.file = file.path();
        transport.set_param(p);
        opened = transport.open();
    }

    std::string read(std::size_t size) {
        std::vector<char> buffer(size);
        const int n = transport.read(buffer);
        return n > 0 ? std::string(buffer.data(), n) : std::string();
    }

    // Reads until the file is played, collecting what each read returned.
    std::vector<std::string> replay_all(std::size_t size) {
        std::vector<std::string> reads;
        for (int i = 0; i < 100 && transport.replaying(); ++i)
            reads.push_back(read(size));
        if (!reads.empty()) reads.pop_back(); // the read that met the end of the file
        return reads;
    }

    void write(const std::string& bytes) { EXPECT_EQ(transport.write(bytes), int(bytes.size())); }

    capture_file file;
    echo transport;
    int opened = transport_failed;
};

TEST(EchoReplay, ReturnsTheRecordedChunksOnePerRead) {
    struct row {
        const char* name;
        std::string file;
        std::size_t size;
        std::vector<std::string> reads;
    };
    const row rows[] = {
        {"starts with a marker", M + "abc" + M + "de", 8192, {"", "abc", "de"}},
        {"two markers in a row", "ab" + M + M + "cd", 8192, {"ab", "", "cd"}},
        {"chunk longer than the read", "abcdefghij", 4, {"abcd", "efgh", "ij"}},
        {"marker inside the read", "ab" + M + "cdef", 4, {"ab", "cdef"}},
        {"marker at the last byte of the read", "abc" + M + "x", 4, {"abc", "x"}},
        {"marker just past the read", "abcd" + M + "x", 4, {"abcd", "", "x"}},
        {"a zero byte is data, the marker after it still splits",
         "a\0b"s + M + "c",
         8192,
         {"a\0b"s, "c"}},
        {"empty file", "", 8192, {}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        opened_echo e(r.file);
        ASSERT_EQ(e.opened, 0);
        EXPECT_EQ(e.replay_all(r.size), r.reads);
        EXPECT_FALSE(e.transport.replaying());
    }
}

// The replay reads the file ahead in blocks; chunks and markers that
// straddle a block's end come out as they were recorded.
TEST(EchoReplay, ManySmallChunksComeOutWholeAcrossTheFile) {
    std::string file;
    std::vector<std::string> chunks;
    for (int i = 0; file.size() < 300 * 1024; ++i) {
        chunks.push_back(std::string(1 + i % 37, static_cast<char>('a' + i % 26)));
        file += chunks.back() + M;
    }
    opened_echo e(file);
    ASSERT_EQ(e.opened, 0);
    std::vector<std::string> reads;
    for (std::size_t i = 0; i <= chunks.size() && e.transport.replaying(); ++i)
        reads.push_back(e.read(8192));
    ASSERT_FALSE(e.transport.replaying());
    reads.pop_back(); // the read that met the end of the file
    EXPECT_EQ(reads, chunks);
}

TEST(EchoReplay, MissingFileDoesNotOpen) {
    echo transport;
    protocol_param p;
    p.echo.file = "/nonexistent/vantrel/capture.dat";
    transport.set_param(p);
    EXPECT_EQ(transport.open(), transport_failed);
}

// The reason belongs to one run: a transport opened again tells none until
// it fails anew.
TEST(EchoReplay, AnOpenForgetsWhyTheLastOneFailed) {
    const capture_file file("ab");
    echo transport;
    protocol_param p;
    p.echo.file = file.path() + ".missing";
    transport.set_param(p);
    ASSERT_EQ(transport.open(), transport_failed);
    EXPECT_EQ(transport.failure().what, session_end::cause::open_failed);
    EXPECT_EQ(transport.failure().subject, p.echo.file);

    p.echo.file = file.path();
    transport.set_param(p);
    ASSERT_EQ(transport.open(), 0);
    EXPECT_FALSE(transport.failure());
    transport.close();
}

TEST(EchoLoopBack, TypedBlocksComeBackOnePerReadAfterTheReplay) {
    opened_echo e("hello");
    e.write("typed during the replay");
    EXPECT_EQ(e.replay_all(8192), std::vector<std::string>{"hello"});

    e.write("one");
    e.write("two");
    EXPECT_EQ(e.read(8192), "one");
    EXPECT_EQ(e.read(8192), "two");
    EXPECT_EQ(e.read(8192), ""); // nothing typed: the wait times out

    e.write("abcdef");
    EXPECT_EQ(e.read(4), "abcd");
    EXPECT_EQ(e.read(8192), ""); // the rest of a block never comes
}

TEST(EchoLoopBack, CloseRewindsAndDropsWhatWasTyped) {
    opened_echo e("ab" + M + "cd");
    EXPECT_EQ(e.replay_all(8192), (std::vector<std::string>{"ab", "cd"}));
    e.write("pending");
    e.transport.close();
    EXPECT_TRUE(e.transport.replaying());

    ASSERT_EQ(e.transport.open(), 0);
    EXPECT_EQ(e.replay_all(8192), (std::vector<std::string>{"ab", "cd"}));
    EXPECT_EQ(e.read(8192), "");
}

TEST(EchoLoopBack, ReadAfterCloseReportsTheConnectionGone) {
    opened_echo e("ab");
    e.transport.close();
    std::vector<char> buffer(16);
    EXPECT_LT(e.transport.read(buffer), 0);
}

} // namespace
