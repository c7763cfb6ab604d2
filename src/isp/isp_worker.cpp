#include "isp_worker.h"

#include "isp_job.h"
#include "isp_log.h"
#include "isp_port.h"
#include "isp_protocol.h"
#include "platform/debug_log.h"
#include "platform/message_target.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <thread>

namespace {

// The chip resets after lifting its protection and needs a moment before
// its bootloader listens again.
constexpr auto reset_pause = std::chrono::milliseconds(100);

class isp_run {
  public:
    isp_run(isp_job& job, message_target& window, const std::atomic<bool>& running)
        : job_(job), window_(window), port_(running) {}

    void run() {
        if (!check_pages() || !open_port() || !sync()) return;
        if (job_.unlock && !unlock()) return;
        if (job_.write_mode) {
            if (erase() && program() && verify()) log(isp_green, isp_text::program_finished);
        } else if (read_flash()) {
            save();
        }
    }

  private:
    void log(isp_colour colour, isp_text text, std::uint32_t value = 0, std::string path = {},
             std::string reason = {}) {
        isp_log_line line{text, value, std::move(path), std::move(reason)};
        window_.send(WM_ISP_LOG, colour, reinterpret_cast<std::intptr_t>(&line));
    }

    // Refused before the line is touched, rather than erasing pages the
    // one-byte page list would wrap to.
    bool check_pages() {
        if (!job_.write_mode || job_.erase_all || isp_pages_to_erase(job_)) return true;
        log(isp_red, isp_text::pages_beyond_list);
        return false;
    }

    bool open_port() {
        const std::string device = platform::serial_device(job_.com_port);
        const auto opened =
            device.empty() ? isp_port::open_result::open_failed : port_.open(device, job_.baudrate);
        if (opened == isp_port::open_result::opened) return true;
        const std::string why = device.empty() ? "no such port" : port_.error();
        platform::debug_log("COM" + std::to_string(job_.com_port) + ": " + why + "\n");
        // A number that names no device has no system reason to show.
        log(isp_red,
            opened == isp_port::open_result::open_failed ? isp_text::open_port_failed
                                                         : isp_text::init_port_failed,
            0, {}, device.empty() ? std::string() : port_.error());
        return false;
    }

    bool sync() {
        const unsigned code = isp_sync(port_);
        if (code != isp_ok) {
            log(isp_red, isp_text::sync_failed, code);
            return false;
        }
        log(isp_normal, isp_text::sync_done);
        return true;
    }

    // The reset that follows drops the synchronisation, so it is made again.
    bool unlock() {
        log(isp_normal, isp_text::unlocking);
        const unsigned code = isp_readout_unprotect(port_);
        if (code != isp_ok) {
            log(isp_red, isp_text::unlock_failed, code);
            return false;
        }
        log(isp_normal, isp_text::unlock_done);
        std::this_thread::sleep_for(reset_pause);
        return sync();
    }

    bool erase() {
        bool read_protected = false;
        unsigned code = isp_ok;
        if (job_.erase_all) {
            code = isp_erase(port_, read_protected, 0, isp_all_pages);
        } else {
            const isp_pages pages = *isp_pages_to_erase(job_); // check_pages made sure
            code = isp_erase(port_, read_protected, pages.first, pages.count);
        }
        if (code != isp_ok) {
            if (read_protected)
                log(isp_red, isp_text::rdp_active);
            else
                log(isp_red, isp_text::erase_failed, code);
            return false;
        }
        log(isp_normal, isp_text::erase_done);
        return true;
    }

    // Calls `step(address, block)` for each block of at most 256 bytes of
    // the data, from base + offset on; stops at the first that fails.
    template <typename Step> bool each_block(Step step) {
        const std::uint32_t start = job_.base + job_.offset;
        for (std::size_t at = 0; at < job_.data.size(); at += isp_max_block) {
            const std::size_t n = std::min(isp_max_block, job_.data.size() - at);
            if (!step(static_cast<std::uint32_t>(start + at), std::span(job_.data).subspan(at, n)))
                return false;
        }
        return true;
    }

    bool program() {
        return each_block([this](std::uint32_t address, std::span<const std::uint8_t> block) {
            if (isp_write_memory(port_, address, block) != isp_ok) {
                log(isp_red, isp_text::program_failed, address);
                return false;
            }
            log(isp_normal, isp_text::program_ok, address);
            return true;
        });
    }

    bool verify() {
        return each_block([this](std::uint32_t address, std::span<const std::uint8_t> block) {
            std::uint8_t flash[isp_max_block];
            const std::span<std::uint8_t> got(flash, block.size());
            bool read_protected = false;
            if (isp_read_memory(port_, address, got, read_protected) != isp_ok ||
                !std::equal(block.begin(), block.end(), got.begin())) {
                log(isp_red, isp_text::verify_failed, address);
                return false;
            }
            log(isp_normal, isp_text::verify_ok, address);
            return true;
        });
    }

    bool read_flash() {
        return each_block([this](std::uint32_t address, std::span<std::uint8_t> block) {
            bool read_protected = false;
            if (isp_read_memory(port_, address, block, read_protected) != isp_ok) {
                if (read_protected)
                    log(isp_red, isp_text::rdp_active);
                else
                    log(isp_red, isp_text::read_block_failed, address);
                return false;
            }
            log(isp_normal, isp_text::read_ok, address);
            return true;
        });
    }

    void save() {
        const std::filesystem::path path(job_.image);
        std::error_code ignored;
        if (std::filesystem::exists(path, ignored) && window_.send(WM_ISP_OVERWRITE, 0, 0) != 1)
            return;
        // The stream keeps no reason of its own; errno holds the one of the
        // call that failed, as the stream makes no calls once it has failed.
        errno = 0;
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(job_.data.data()),
                   static_cast<std::streamsize>(job_.data.size()));
        file.close();
        if (file) {
            log(isp_green, isp_text::read_finished);
            return;
        }
        const int error = errno;
        log(isp_normal, isp_text::create_failed, 0, job_.image,
            error ? std::generic_category().message(error) : std::string());
    }

    isp_job& job_;
    message_target& window_;
    isp_port port_;
};

} // namespace

void isp_worker(isp_job& job, message_target& window, const std::atomic<bool>& running) {
    isp_run(job, window, running).run();
    window.post(WM_ISP_DONE, 0, 0);
}
