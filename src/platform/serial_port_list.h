#pragma once
// Discovery of the serial ports present on this machine, for the COM port
// selector: each with its COM number and a description a user recognises.

#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct serial_port_info {
    unsigned number = 0;     // the COM number
    std::string path;        // what serial_device(number) opens
    std::string name;        // the device's own name: "ttyUSB0", "ttyACM1", "ttyS0"
    std::string by_id;       // its /dev/serial/by-id link, where udev made one
    std::string description; // "maker product (serial number)" of a USB adapter,
                             // else the driver's name, or what a link points to
    bool usb = false;        // behind a USB adapter
};

// Every present port in COM number order: the links in comports/ of the
// config folder whose device exists, then the ttyS, ttyUSB and ttyACM
// devices that sysfs shows, where a link takes the place of a device with
// the same number. Legacy ttyS placeholders without hardware are left out.
std::vector<serial_port_info> list_serial_ports();

// The selector's item: "COM%u", the device's name and the description
// ("COM33 ttyUSB0 FTDI FT232R USB UART (A50285BI)").
std::string com_port_text(const serial_port_info& port);

// The /dev/serial/by-id link that leads to the same device as `path`, which
// stays the same when the device comes back under another number; `path`
// itself when there is none.
std::string stable_device_name(const std::string& path);

// The number at the start of "COM%u..." text, 0 when the text does not
// start with "COM" and a number.
unsigned com_port_from_text(std::string_view text);

} // namespace platform
