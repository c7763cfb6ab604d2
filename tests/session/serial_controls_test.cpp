// What a serial session asks of its line's driver, seen through a double of
// the line: the control lines, BREAK, and new settings on an open port.

#include "platform/serial_line.h"
#include "platform/serial_link.h"
#include "session/serial.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

// What the driver was asked, kept by the test while the session owns the line.
struct driver_log {
    bool open = false;
    std::string path;
    std::vector<platform::serial_line> lines; // at open, then every change
    std::vector<std::pair<bool, bool>> modem; // DTR, RTS
    std::vector<bool> breaks;
    bool refuse = false; // a driver that takes no change
};

class line_double final : public platform::serial_link {
  public:
    explicit line_double(driver_log& log) : log_(log) {}
    bool open(const std::string& path, const platform::serial_line& line) override {
        log_.open = true;
        log_.path = path;
        log_.lines.push_back(line);
        return true;
    }
    void close() override { log_.open = false; }
    bool is_open() const override { return log_.open; }
    const std::string& error() const override { return error_; }
    int read(std::span<char>) override { return 0; }
    int write(std::span<const char> bytes, std::chrono::milliseconds) override {
        return static_cast<int>(bytes.size());
    }
    bool set_line(const platform::serial_line& line) override {
        if (log_.refuse) return refused();
        log_.lines.push_back(line);
        return true;
    }
    bool set_modem_lines(bool dtr, bool rts) override {
        if (log_.refuse) return refused();
        log_.modem.emplace_back(dtr, rts);
        return true;
    }
    bool set_break(bool on) override {
        if (log_.refuse) return refused();
        log_.breaks.push_back(on);
        return true;
    }

  private:
    bool refused() {
        error_ = "refused by the driver";
        return false;
    }
    driver_log& log_;
    std::string error_;
};

class SerialControls : public testing::Test {
  protected:
    SerialControls() : line_([this] { return std::make_unique<line_double>(log_); }) {
        protocol_param block;
        block.kind = kind_serial;
        block.serial.device = "/dev/vantrel-test-line";
        line_.set_param(block);
    }
    driver_log log_;
    serial line_;
};

TEST_F(SerialControls, DrivesDtrRtsAndBreakOnTheOpenLine) {
    ASSERT_EQ(line_.open(), 0);
    EXPECT_EQ(log_.path, "/dev/vantrel-test-line");
    EXPECT_TRUE(log_.modem.empty()) << "both stay low at open";

    EXPECT_TRUE(line_.set_dtr(true));
    EXPECT_TRUE(line_.set_rts(true));
    EXPECT_TRUE(line_.set_dtr(false));
    EXPECT_TRUE(line_.set_break(true));
    EXPECT_TRUE(line_.set_break(false));
    const std::vector<std::pair<bool, bool>> modem{{true, false}, {true, true}, {false, true}};
    EXPECT_EQ(log_.modem, modem);
    EXPECT_EQ(log_.breaks, (std::vector<bool>{true, false}));
    EXPECT_FALSE(line_.dtr());
    EXPECT_TRUE(line_.rts());

    // A reopened line (the device came back) gets the levels the user set.
    line_.close();
    ASSERT_EQ(line_.open(), 0);
    EXPECT_EQ(log_.modem.back(), std::make_pair(false, true));
}

TEST_F(SerialControls, ARefusedOrClosedLineKeepsItsLevelsAndSaysWhy) {
    EXPECT_FALSE(line_.set_dtr(true)) << "not open";
    EXPECT_FALSE(line_.dtr());
    ASSERT_EQ(line_.open(), 0);
    log_.refuse = true;
    EXPECT_FALSE(line_.set_rts(true));
    EXPECT_FALSE(line_.rts());
    EXPECT_FALSE(line_.set_break(true));
    EXPECT_EQ(line_.control_error(), "refused by the driver");
}

TEST_F(SerialControls, ChangesSpeedFrameAndFlowOfTheOpenLine) {
    ASSERT_EQ(line_.open(), 0);
    serial_param wanted;
    wanted.baudrate = 9600;
    wanted.databits = 7;
    wanted.parity = 2;
    wanted.stopbits = 2;
    wanted.flow = platform::flow_rts_cts;
    ASSERT_TRUE(line_.set_line(wanted));
    const platform::serial_line& applied = log_.lines.back();
    EXPECT_EQ(applied.baudrate, 9600u);
    EXPECT_EQ(applied.databits, 7);
    EXPECT_EQ(applied.parity, 2);
    EXPECT_EQ(applied.stopbits, 2);
    EXPECT_EQ(applied.flow, platform::flow_rts_cts);
    protocol_param now;
    line_.get_param(now);
    EXPECT_EQ(now.serial.baudrate, 9600u);
    EXPECT_EQ(now.serial.device, "/dev/vantrel-test-line") << "the port stays";

    log_.refuse = true;
    wanted.baudrate = 14;
    EXPECT_FALSE(line_.set_line(wanted));
    line_.get_param(now);
    EXPECT_EQ(now.serial.baudrate, 9600u) << "a refused speed is not kept";

    // A line that is not open takes the change at its next open.
    log_.refuse = false;
    line_.close();
    wanted.baudrate = 57600;
    EXPECT_TRUE(line_.set_line(wanted));
    ASSERT_EQ(line_.open(), 0);
    EXPECT_EQ(log_.lines.back().baudrate, 57600u);
}

} // namespace
