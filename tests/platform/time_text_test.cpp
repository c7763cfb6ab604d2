#include "platform/time_text.h"

#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <optional>
#include <string>

using namespace std::chrono;

namespace {

class TimeText : public testing::Test {
  protected:
    void SetUp() override { use_zone("UTC0"); }
    void TearDown() override {
        if (saved_)
            use_zone(saved_->c_str());
        else {
            unsetenv("TZ");
            tzset();
        }
    }
    void use_zone(const char* tz) {
        setenv("TZ", tz, 1);
        tzset();
    }

  private:
    std::optional<std::string> saved_ = [] {
        const char* tz = std::getenv("TZ");
        return tz ? std::optional<std::string>(tz) : std::nullopt;
    }();
};

constexpr std::time_t jan31 = 1706745599; // 2024-01-31 23:59:59 UTC

} // namespace

TEST_F(TimeText, TextAndFileStamp) {
    EXPECT_EQ(platform::time_text(0), "1970-01-01 00:00:00");
    EXPECT_EQ(platform::time_text(jan31), "2024-01-31 23:59:59");
    EXPECT_EQ(platform::file_stamp(jan31), "20240131_235959");
}

TEST_F(TimeText, UsesLocalTime) {
    use_zone("CST-8");
    EXPECT_EQ(platform::time_text(jan31), "2024-02-01 07:59:59");
    EXPECT_EQ(platform::format_time("%d %H", system_clock::from_time_t(jan31)), "01 07");
}

TEST_F(TimeText, FormatWithMilliseconds) {
    const auto t = system_clock::from_time_t(jan31) + milliseconds(7) + microseconds(999);
    struct {
        const char* format;
        const char* text;
    } cases[] = {
        {"%H:%M:%S.%L", "23:59:59.007"},
        {"%Y-%m-%d %H:%M:%S", "2024-01-31 23:59:59"},
        {"[%L]%L", "[007]007"},
        {"%%L 100%", "%L 100%"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::format_time(c.format, t), c.text) << c.format;

    const auto before_1970 = system_clock::from_time_t(-1) + milliseconds(250);
    EXPECT_EQ(platform::format_time("%Y %H:%M:%S.%L", before_1970), "1969 23:59:59.250");
}

TEST_F(TimeText, FormatLongerThanAFirstGuess) {
    std::string format, expected;
    for (int i = 0; i < 200; ++i) {
        format += "%c|";
        expected += "Wed Jan 31 23:59:59 2024|";
    }
    EXPECT_EQ(platform::format_time(format, system_clock::from_time_t(jan31)), expected);
}

TEST(Clocks, WallAndSteady) {
    const auto wall = platform::now_ms();
    EXPECT_NEAR(double(wall), double(std::time(nullptr)) * 1000, 2000);
    const auto a = platform::steady_ms();
    EXPECT_LE(a, platform::steady_ms());
}
