#include "isp_job.h"

#include "isp_protocol.h"

std::optional<isp_pages> isp_pages_to_erase(const isp_job& job) {
    if (job.page_size == 0 || job.size == 0) return std::nullopt;
    // An offset inside a page makes the image reach into one page more than
    // its size alone would tell.
    const std::uint64_t first = job.offset / job.page_size;
    const std::uint64_t last = (std::uint64_t(job.offset) + job.size - 1) / job.page_size;
    const std::uint64_t count = last - first + 1;
    if (count > isp_max_pages || last >= isp_page_limit) return std::nullopt;
    return isp_pages{static_cast<unsigned>(first), static_cast<unsigned>(count)};
}
