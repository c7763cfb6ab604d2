#pragma once
// The document of a session tab: its own copy of the host record the tab was
// opened from, colours resolved. The tab's title is the record's name.

#include "session/host_record.h"

class CBaseDoc {
  public:
    explicit CBaseDoc(const host_record& host) : host_(host) {}
    virtual ~CBaseDoc() = default;

    const host_record& host() const { return host_; }
    host_record& host() { return host_; }
    const std::string& title() const { return host_.name; }

  private:
    host_record host_;
};

// A terminal session's document; the terminal view does all the work.
class CTerminalDoc final : public CBaseDoc {
  public:
    using CBaseDoc::CBaseDoc;
};
