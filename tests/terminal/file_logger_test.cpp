/*
 * Tests a logger that writes to files in the background. Open returns a handle, or null when the
 * file cannot be created. Close and the logger's destructor both finish the pending writes before
 * they return. Each test gets a fresh temporary folder and reads its files back to compare exact
 * bytes. The tests cover order across files and threads, a time-stamp prefix, and handles that are
 * null or already closed.
 */
#include "support/temp_folder.h"
#include "terminal/file_logger.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>
#include <string>
#include <thread>

namespace fs = std::filesystem;

namespace {

class FileLogger : public testing::Test {
  protected:
    void SetUp() override {
        // The test stops here when the temporary folder could not be made, since every path built
        // below points into it.
        ASSERT_TRUE(temp_.made());
        dir_ = temp_.string();
    }

    std::string path(const char* name) const { return dir_ + "/" + name; }
    static std::string contents(const std::string& path) {
        // Binary mode keeps the "\r\n" the tests write exactly as written when the file is
        // compared.
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    test_support::temp_folder temp_{"vantrel-logger"};

    std::string dir_;
};

} // namespace

// Reading right after close shows every write: close waits for the thread.
TEST_F(FileLogger, WritesInOrderAndCloseWaits) {
    file_logger logger;
    auto a = logger.open(path("a.log"));
    auto b = logger.open(path("b.dat"));
    ASSERT_TRUE(a && b);
    std::string expect_a, expect_b;
    for (int i = 0; i < 2000; ++i) {
        const std::string line = "line " + std::to_string(i) + "\r\n";
        logger.write(a, line);
        expect_a += line;
        if (i % 3 == 0) {
            // The char(i) conversion keeps only the low byte of i, so across 2000 rounds b.dat
            // receives bytes of many values, zero included.
            logger.write(b, std::string(1, char(i)));
            expect_b += char(i);
        }
    }
    logger.close(a);
    EXPECT_EQ(contents(path("a.log")), expect_a);
    logger.close(b);
    EXPECT_EQ(contents(path("b.dat")), expect_b);
}

TEST_F(FileLogger, TimePrefix) {
    file_logger logger;
    auto f = logger.open(path("t.log"), "%Y-%m-%d %H:%M:%S.%L");
    logger.write(f, "first\r\n");
    logger.write(f, "second\r\n");
    logger.close(f);
    // Each write gets its own prefix: a date, a time with three-digit milliseconds, then one
    // space.
    const std::string stamp = R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} )";
    const std::regex file(stamp + "first\r\n" + stamp + "second\r\n");
    EXPECT_TRUE(std::regex_match(contents(path("t.log")), file)) << contents(path("t.log"));
}

TEST_F(FileLogger, WritesFromSeveralThreadsKeepTheirOrder) {
    file_logger logger;
    auto f = logger.open(path("m.log"));
    auto writer = [&](char tag) {
        for (int i = 0; i < 500; ++i)
            logger.write(f, std::string(1, tag) + std::to_string(i) + "\n");
    };
    std::thread one(writer, 'x'), two(writer, 'y');
    one.join();
    two.join();
    logger.close(f);
    std::istringstream in(contents(path("m.log")));
    // next[0] counts the 'x' lines and next[1] the 'y' lines, so each thread's numbers must come
    // out 0, 1, 2… in order.
    int next[2] = {0, 0};
    for (std::string line; std::getline(in, line);) {
        ASSERT_TRUE(line[0] == 'x' || line[0] == 'y') << line;
        int& n = next[line[0] == 'y'];
        EXPECT_EQ(line.substr(1), std::to_string(n++));
    }
    EXPECT_EQ(next[0], 500);
    EXPECT_EQ(next[1], 500);
}

TEST_F(FileLogger, DestructorWritesWhatRemains) {
    // The handle outlives the logger, so the file is read only after the destructor has run.
    file_logger::handle f;
    {
        file_logger logger;
        f = logger.open(path("d.log"));
        logger.write(f, "pending");
    }
    EXPECT_EQ(contents(path("d.log")), "pending");
}

TEST_F(FileLogger, ClosedAndMissingFiles) {
    file_logger logger;
    EXPECT_EQ(logger.open(path("no/such/folder.log")), nullptr);
    logger.write(nullptr, "ignored");
    logger.close(nullptr);

    auto f = logger.open(path("c.log"));
    // The copy is still used after close(f), so writes and closes through it must be ignored.
    auto other_holder = f;
    logger.write(f, "kept");
    logger.close(f);
    logger.write(other_holder, "after close");
    logger.close(other_holder);
    EXPECT_EQ(contents(path("c.log")), "kept");
}
