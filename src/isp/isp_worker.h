#pragma once
// The programming job on its worker thread: open the line, synchronise,
// optionally lift read-out protection, then erase, write and verify the
// image, or read flash into the image file. Every step reports to `window`
// (isp_log.h); WM_ISP_DONE is posted at the end, whatever happened.
// Clearing `running` ends the job within a few milliseconds.

#include <atomic>

class message_target;
struct isp_job;

void isp_worker(isp_job& job, message_target& window, const std::atomic<bool>& running);
