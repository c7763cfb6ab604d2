#include "document_templates.h"

session_view* document_templates::open_document(const host_record& host) const {
    const auto found = templates_.find(host.view_kind);
    return found == templates_.end() ? nullptr : found->second(host);
}

std::vector<int> document_templates::kinds() const {
    std::vector<int> kinds;
    for (const auto& entry : templates_)
        kinds.push_back(entry.first);
    return kinds;
}
