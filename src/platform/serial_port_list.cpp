#include "serial_port_list.h"

#include "config_folder.h"
#include "serial_port.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <system_error>

namespace fs = std::filesystem;

namespace platform {
namespace {

const fs::path sysfs_tty = "/sys/class/tty";
const fs::path by_id_folder = "/dev/serial/by-id";

std::string first_line(const fs::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

std::string link_name(const fs::path& link) {
    std::error_code error;
    return fs::read_symlink(link, error).filename().string();
}

struct sysfs_device {
    fs::path node; // the device behind /sys/class/tty/<name>, resolved
    bool present;  // false for a placeholder without hardware
};

// The 8250 driver makes ttyS devices whether or not a UART is fitted; a
// missing one reports the port type 0 (unknown).
sysfs_device find_device(const std::string& name) {
    std::error_code error;
    const fs::path node = fs::canonical(sysfs_tty / name / "device", error);
    if (error) return {{}, false};
    const bool placeholder =
        name.compare(0, 4, "ttyS") == 0 && first_line(sysfs_tty / name / "type") == "0";
    return {node, !placeholder};
}

// Newer kernels put a generic serial-base port between the tty and the
// controller; its driver name says nothing.
fs::path controller_of(fs::path node) {
    while (link_name(node / "subsystem") == "serial-base" && node.has_relative_path())
        node = node.parent_path();
    return node;
}

// A USB adapter names its maker, product and serial number a few levels up
// (port, interface, device); anything else is named by its driver.
std::string describe(const std::string& name, const fs::path& node) {
    fs::path at = node;
    for (int up = 0; up < 4 && at.has_relative_path(); ++up, at = at.parent_path()) {
        const std::string product = first_line(at / "product");
        if (product.empty()) continue;
        const std::string maker = first_line(at / "manufacturer");
        const std::string serial = first_line(at / "serial");
        // Many adapters repeat their maker in the product name.
        std::string text = maker.empty() || product.find(maker) != std::string::npos
                               ? product
                               : maker + " " + product;
        if (!serial.empty()) text += " (" + serial + ")";
        return text;
    }
    const std::string driver = link_name(controller_of(node) / "driver");
    return driver.empty() ? name : driver;
}

// The by-id link of every device that has one, keyed by the device's path.
std::map<std::string, std::string> by_id_links() {
    std::map<std::string, std::string> links;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(by_id_folder, error)) {
        std::error_code broken;
        const fs::path device = fs::canonical(entry.path(), broken);
        if (!broken) links.emplace(device.string(), entry.path().string());
    }
    return links;
}

void add_sysfs_ports(std::map<unsigned, serial_port_info>& ports) {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(sysfs_tty, error)) {
        const std::string name = entry.path().filename().string();
        const unsigned number = com_number_of(name);
        if (number == 0 || ports.count(number)) continue;
        const sysfs_device device = find_device(name);
        if (!device.present) continue;
        ports[number] = {number,
                         "/dev/" + name,
                         name,
                         "",
                         describe(name, device.node),
                         device.node.string().find("/usb") != std::string::npos};
    }
}

void add_linked_ports(std::map<unsigned, serial_port_info>& ports) {
    std::error_code error;
    const fs::path folder = fs::path(config_folder()) / "comports";
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        const unsigned number = com_port_from_text(name);
        if (number == 0 || name != "COM" + std::to_string(number)) continue;
        std::error_code missing;
        if (!fs::exists(entry.path(), missing)) continue; // a link to an unplugged device
        const fs::path target = fs::read_symlink(entry.path(), missing);
        const std::string device = target.filename().string();
        const sysfs_device known = find_device(device);
        ports[number] = {number,
                         entry.path().string(),
                         known.present ? device : "",
                         "",
                         known.present ? describe(device, known.node) : target.string(),
                         false};
    }
}

} // namespace

std::vector<serial_port_info> list_serial_ports() {
    std::map<unsigned, serial_port_info> ports;
    add_linked_ports(ports);
    add_sysfs_ports(ports);
    const std::map<std::string, std::string> links = by_id_links();
    std::vector<serial_port_info> list;
    for (auto& [number, port] : ports) {
        std::error_code error;
        const auto found = links.find(fs::canonical(port.path, error).string());
        if (!error && found != links.end()) port.by_id = found->second;
        list.push_back(std::move(port));
    }
    return list;
}

std::string com_port_text(const serial_port_info& port) {
    std::string text = "COM" + std::to_string(port.number);
    if (!port.name.empty()) text += " " + port.name;
    if (!port.description.empty() && port.description != port.name) text += " " + port.description;
    return text;
}

std::string stable_device_name(const std::string& path) {
    if (path.empty()) return path;
    std::error_code error;
    const fs::path device = fs::canonical(path, error);
    if (error) return path;
    const std::map<std::string, std::string> links = by_id_links();
    const auto found = links.find(device.string());
    return found == links.end() ? path : found->second;
}

unsigned com_port_from_text(std::string_view text) {
    if (text.substr(0, 3) != "COM") return 0;
    unsigned number = 0;
    std::size_t at = 3;
    for (; at < text.size() && at < 3 + 5 && text[at] >= '0' && text[at] <= '9'; ++at)
        number = number * 10 + static_cast<unsigned>(text[at] - '0');
    return at > 3 && number <= 0xFFFF ? number : 0;
}

} // namespace platform
