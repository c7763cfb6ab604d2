// The COM number mapping, discovery of linked ports and the ways opening a
// port fails, on ptys made by the test.

#include "platform/serial_line.h"
#include "platform/serial_port.h"
#include "platform/serial_port_list.h"
#include "support/temp_folder.h"

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A config folder of its own, with a comports/ folder for the links.
class SerialPort : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(appdata_.made());
        root_ = appdata_.folder();
        fs::create_directory(root_ / "comports");
    }
    void link(unsigned number, const std::string& target) {
        fs::create_symlink(target, root_ / "comports" / ("COM" + std::to_string(number)));
    }

    test_support::temp_appdata appdata_{"vantrel-serial"};
    fs::path root_;
};

// The master side of a pty; its slave stands in for a serial device.
struct pty {
    pty() {
        master = posix_openpt(O_RDWR | O_NOCTTY);
        if (master >= 0 && grantpt(master) == 0 && unlockpt(master) == 0) slave = ptsname(master);
    }
    ~pty() {
        if (master >= 0) close(master);
    }
    int master = -1;
    std::string slave;
};

TEST_F(SerialPort, MapsComNumbersToDevices) {
    EXPECT_EQ(platform::serial_device(1), "/dev/ttyS0");
    EXPECT_EQ(platform::serial_device(32), "/dev/ttyS31");
    EXPECT_EQ(platform::serial_device(33), "/dev/ttyUSB0");
    EXPECT_EQ(platform::serial_device(65), "/dev/ttyACM0");
    EXPECT_EQ(platform::serial_device(96), "/dev/ttyACM31");
    EXPECT_EQ(platform::serial_device(0), "");
    EXPECT_EQ(platform::serial_device(97), "");
    link(3, "/dev/null");
    EXPECT_EQ(platform::serial_device(3), (root_ / "comports" / "COM3").string());

    EXPECT_EQ(platform::com_number_of("ttyS0"), 1u);
    EXPECT_EQ(platform::com_number_of("ttyUSB2"), 35u);
    EXPECT_EQ(platform::com_number_of("ttyACM31"), 96u);
    EXPECT_EQ(platform::com_number_of("ttyACM32"), 0u);
    EXPECT_EQ(platform::com_number_of("ttyS"), 0u);
    EXPECT_EQ(platform::com_number_of("tty1"), 0u);
}

TEST_F(SerialPort, ReadsTheNumberBackFromSelectorText) {
    EXPECT_EQ(platform::com_port_from_text("COM7 USB Serial"), 7u);
    EXPECT_EQ(platform::com_port_from_text("COM12"), 12u);
    EXPECT_EQ(platform::com_port_from_text("COM"), 0u);
    EXPECT_EQ(platform::com_port_from_text("com7"), 0u);
    EXPECT_EQ(platform::com_port_from_text(""), 0u);
}

// What a user knows a port by: its number, the device's name and what the
// adapter says it is, each once.
TEST_F(SerialPort, NamesAPortByNumberDeviceAndDescription) {
    const auto port = [](unsigned number, const char* name, const char* description) {
        platform::serial_port_info info;
        info.number = number;
        info.name = name;
        info.description = description;
        return info;
    };
    const struct {
        platform::serial_port_info port;
        const char* text;
    } cases[] = {
        {port(33, "ttyUSB0", "FTDI FT232R USB UART (A50285BI)"),
         "COM33 ttyUSB0 FTDI FT232R USB UART (A50285BI)"},
        {port(1, "ttyS0", "serial8250"), "COM1 ttyS0 serial8250"},
        {port(65, "ttyACM0", "ttyACM0"), "COM65 ttyACM0"},
        {port(7, "", "D"), "COM7 D"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::com_port_text(c.port), c.text);
}

// A device without a by-id link keeps its own path; a missing one too.
TEST_F(SerialPort, KeepsThePathOfADeviceWithoutAStableName) {
    pty line;
    ASSERT_FALSE(line.slave.empty());
    EXPECT_EQ(platform::stable_device_name(line.slave), line.slave);
    EXPECT_EQ(platform::stable_device_name("/dev/vantrel-no-such-device"),
              "/dev/vantrel-no-such-device");
}

TEST_F(SerialPort, ListsLinkedPortsWhoseDeviceExists) {
    pty line;
    ASSERT_FALSE(line.slave.empty());
    link(140, line.slave);
    link(141, "/dev/vantrel-no-such-device");
    std::optional<platform::serial_port_info> found;
    for (const platform::serial_port_info& port : platform::list_serial_ports()) {
        EXPECT_NE(port.number, 141u);
        if (port.number == 140) found = port;
    }
    ASSERT_TRUE(found);
    EXPECT_EQ(found->path, (root_ / "comports" / "COM140").string());
    EXPECT_EQ(platform::com_port_text(*found), "COM140 " + line.slave);
}

TEST_F(SerialPort, OpensOnceAndFailsForMissingBusyOrNonTerminalDevices) {
    pty line;
    ASSERT_FALSE(line.slave.empty());
    platform::serial_port first;
    ASSERT_TRUE(first.open(line.slave, {})) << first.error();

    platform::serial_port second;
    EXPECT_FALSE(second.open(line.slave, {}));
    EXPECT_FALSE(second.is_open());
    EXPECT_NE(second.error().find("in use"), std::string::npos) << second.error();
    first.close();
    EXPECT_TRUE(second.open(line.slave, {})) << second.error(); // free again

    platform::serial_port other;
    EXPECT_FALSE(other.open("/dev/vantrel-no-such-device", {}));
    EXPECT_FALSE(other.open("/dev/null", {}));          // no terminal line
    EXPECT_FALSE(other.open(line.slave, {0, 8, 0, 0})); // speed 0 would hang up
}

// The master of a pty reads the settings of its slave.
TEST_F(SerialPort, ChangesTheSpeedOfAnOpenPortAndKeepsItWhenRefused) {
    pty line;
    ASSERT_FALSE(line.slave.empty());
    platform::serial_port port;
    ASSERT_TRUE(port.open(line.slave, {115200, 8, 0, 0})) << port.error();
    const auto speed = [&] {
        termios2 t{};
        return ioctl(line.master, TCGETS2, &t) == 0 ? t.c_ospeed : 0u;
    };
    EXPECT_EQ(speed(), 115200u);
    ASSERT_TRUE(port.set_line({9600, 8, 2, 0})) << port.error();
    EXPECT_EQ(speed(), 9600u);
    EXPECT_FALSE(port.set_line({9600, 9, 0, 0}));
    EXPECT_TRUE(port.is_open()) << "a refused change leaves the port open";
    EXPECT_EQ(speed(), 9600u);
}

TEST_F(SerialPort, ReadsNothingAtOnceAndEndsWhenTheOtherSideCloses) {
    auto line = std::make_unique<pty>();
    ASSERT_FALSE(line->slave.empty());
    platform::serial_port port;
    ASSERT_TRUE(port.open(line->slave, {})) << port.error();
    char buffer[16];
    EXPECT_EQ(port.read(buffer), 0);
    ASSERT_EQ(::write(line->master, "a\0b", 3), 3);
    // The pty hands bytes over through a work queue: allow it a moment.
    int got = 0;
    for (int i = 0; i < 200 && got == 0; ++i, usleep(5000))
        got = port.read(buffer);
    ASSERT_EQ(got, 3);
    EXPECT_EQ(std::string(buffer, 3), std::string("a\0b", 3));
    line.reset();
    EXPECT_EQ(port.read(buffer), -1);
}

} // namespace
