#pragma once
// The tabs that are open, kept on disk while the program runs, so that a
// run that ends without its close handler (killed, a power cut) leaves them
// behind: the next start finds the file and offers to open them again. A
// clean exit removes the file. It is written in one step, as the
// configuration is, and its passwords are sealed as in the catalogue.

#include "platform/secret_box.h"
#include "session/host_record.h"

#include <string>
#include <vector>

class session_journal {
  public:
    // The file "Sessions.open" in `folder`; `box` outlives the journal.
    session_journal(const std::string& folder, const platform::secret_box& box);

    // Records the open sessions, unless they are the ones recorded last
    // (same hosts in the same order). False when the file could not be written.
    bool record(const std::vector<host_record>& open);
    // A clean exit: nothing is left to reopen.
    void clear();
    // The sessions an earlier run left behind; empty when it ended cleanly.
    std::vector<host_record> left_behind(const terminal_settings& defaults) const;

    const std::string& path() const { return path_; }

  private:
    std::string path_;
    const platform::secret_box& box_;
    std::vector<std::string> recorded_; // uuid and name of each recorded host
    bool written_ = false;
};
