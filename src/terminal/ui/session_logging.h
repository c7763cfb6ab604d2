#pragma once
// A terminal's session log: every line the cursor leaves by a line feed,
// written through the shared file_logger with the chosen time stamp.

#include "terminal/file_logger.h"
#include "terminal/terminal_screen.h"

#include <string>

class file_session_log final : public session_log {
  public:
    file_session_log(file_logger& logger, file_logger::handle file)
        : logger_(logger), file_(std::move(file)) {}
    ~file_session_log() override { logger_.close(std::move(file_)); } // waits for the queue

    void write_line(std::u16string_view text) override;

  private:
    file_logger& logger_;
    file_logger::handle file_;
};

// The time-stamp choices of the Log Options, in their order.
enum log_stamp : int { stamp_none = 0, stamp_time = 1, stamp_date_time = 2, stamp_custom = 3 };

// The strftime format of a choice ("%L" stands for milliseconds).
std::string stamp_format(int choice, const std::string& custom);
