#include "session_journal.h"

#include "config_file.h"
#include "session/host_xml.h"

#include <cstdio>
#include <pugixml.hpp>

namespace {

constexpr const char* root_name = "OpenSessions";

class string_writer : public pugi::xml_writer {
  public:
    void write(const void* data, std::size_t size) override {
        text.append(static_cast<const char*>(data), size);
    }
    std::string text;
};

std::vector<std::string> identities(const std::vector<host_record>& hosts) {
    std::vector<std::string> keys;
    for (const host_record& host : hosts)
        keys.push_back(host.uuid + '\n' + host.name);
    return keys;
}

} // namespace

session_journal::session_journal(const std::string& folder, const platform::secret_box& box)
    : path_(folder + "/Sessions.open"), box_(box) {}

bool session_journal::record(const std::vector<host_record>& open) {
    std::vector<std::string> keys = identities(open);
    if (written_ && keys == recorded_) return true;
    pugi::xml_document document;
    pugi::xml_node root = document.append_child(root_name);
    for (const host_record& host : open)
        save_host(root, host, box_);
    string_writer writer;
    document.save(writer, "  ", pugi::format_default | pugi::format_no_declaration,
                  pugi::encoding_utf8);
    if (!config_file::replace_atomically(path_, writer.text)) return false;
    recorded_ = std::move(keys);
    written_ = true;
    return true;
}

void session_journal::clear() {
    std::remove(path_.c_str());
    recorded_.clear();
    written_ = false;
}

std::vector<host_record> session_journal::left_behind(const terminal_settings& defaults) const {
    std::vector<host_record> hosts;
    std::optional<std::string> text = config_file::read(path_);
    pugi::xml_document document;
    if (!text || !document.load_buffer_inplace(text->data(), text->size())) return hosts;
    for (pugi::xml_node host : document.child(root_name).children("Host"))
        hosts.push_back(load_host(host, box_, defaults));
    return hosts;
}
