#include "terminal/capture_path.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

TEST(capture_path, only_when_the_capture_folder_exists_and_never_outside_it) {
    setenv("TZ", "UTC", 1);
    tzset();
    const auto folder = std::filesystem::temp_directory_path() / "vantrel_capture_test";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::time_t t = 1706745599; // 2024-01-31 23:59:59 UTC

    EXPECT_EQ(capture_path(folder, "router", t), "") << "no Capture folder, no capture";

    std::filesystem::create_directory(folder / "Capture");
    const std::string base = (folder / "Capture").string() + "/";
    EXPECT_EQ(capture_path(folder, "router", t), base + "router_20240131_235959.dat");
    EXPECT_EQ(capture_path(folder, "../../etc/x", t), base + "_._.._etc_x_20240131_235959.dat");
    EXPECT_EQ(capture_path(folder, "", t), base + "session_20240131_235959.dat");
    std::filesystem::remove_all(folder);
}

} // namespace
