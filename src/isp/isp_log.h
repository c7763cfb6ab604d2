#pragma once
// What the programming worker tells its dialog: a log line of a known text
// with its colour, the end of the job, and the overwrite question.

#include <cstdint>
#include <string>

enum : unsigned {
    // wparam: an isp_colour; lparam: the isp_log_line. Sent rather than
    // posted, so the line lives on the worker's stack until it is shown.
    WM_ISP_LOG = 0x4C8,
    // Posted when the job has ended, whatever its outcome.
    WM_ISP_DONE = 0x4C9,
    // Sent when the job's image file exists already: 1 overwrites it, 0 leaves it.
    WM_ISP_OVERWRITE = 0x4CA,
};

enum isp_colour : unsigned { isp_normal = 0, isp_green = 1, isp_red = 2 };

enum class isp_text {
    pages_beyond_list,
    open_port_failed,
    init_port_failed,
    sync_failed, // value: result code
    sync_done,
    unlocking,
    unlock_failed, // value: result code
    unlock_done,
    rdp_active,
    erase_failed, // value: result code
    erase_done,
    program_ok, // value: address, also below
    program_failed,
    verify_failed,
    verify_ok,
    program_finished,
    read_ok,
    read_block_failed,
    read_finished,
    create_failed, // path
};

struct isp_log_line {
    isp_text text;
    std::uint32_t value = 0;
    std::string path;   // UTF-8
    std::string reason; // the system's own words for a failure, UTF-8; empty when it gave none
};
