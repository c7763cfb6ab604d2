#pragma once
// One run of the programmer as the dialog sets it up, and the pages a
// write without global erase has to erase.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct isp_job {
    bool write_mode = true; // else read flash into the image file
    bool unlock = false;    // lift read-out protection first
    bool erase_all = false; // global erase instead of the pages written
    unsigned com_port = 0;
    std::uint32_t baudrate = 115200;
    std::uint32_t base = 0x08000000;
    std::uint32_t page_size = 1024;
    std::uint32_t offset = 0;
    std::uint32_t size = 0;
    std::string image;              // path, UTF-8
    std::vector<std::uint8_t> data; // size bytes: the image, or room for the flash read
};

struct isp_pages {
    unsigned first = 0;
    unsigned count = 0;
};

// Every page that bytes offset to offset + size - 1 touch; empty when a page
// list cannot name them all.
std::optional<isp_pages> isp_pages_to_erase(const isp_job& job);
