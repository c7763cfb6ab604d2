#pragma once
// Which view a host record opens in, by the record's view kind (0 terminal,
// 1 explorer). The application registers one template per kind.

#include "base/ui/session_view.h"

#include <functional>
#include <map>
#include <vector>

class document_templates {
  public:
    using factory = std::function<session_view*(const host_record& host)>;

    void add(int view_kind, factory make) { templates_[view_kind] = std::move(make); }
    // A new view for `host`, owned by the caller; null when no template serves its kind.
    session_view* open_document(const host_record& host) const;
    // The kinds in the order of their numbers, which is the order documents are listed in.
    std::vector<int> kinds() const;

  private:
    std::map<int, factory> templates_;
};
