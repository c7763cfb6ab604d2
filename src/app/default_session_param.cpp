#include "default_session_param.h"

#include "platform/record_fields.h"
#include "session/host_param.h"
#include "session/host_xml.h"
#include "session_opener.h"

namespace {

using namespace record_fields;
using T = default_session_param;

// A start-up choice this program does not know opens nothing.
struct session_choice {
    std::string write(int type) const { return std::to_string(type); }
    void read(const char* stored, int& type) const {
        const unsigned value = xml_value::parse_unsigned(stored);
        type = value > T::open_custom ? T::open_nothing : static_cast<int>(value);
    }
};

// The host lists follow as elements of their own.
constexpr field_list fields{
    field("DefaultSessionType", &T::session_type, session_choice{}),
};

} // namespace

default_session_param::default_session_param(const platform::secret_box& box,
                                             const host_param& hosts)
    : parameter("DefaultSession"), box_(box), hosts_(hosts) {}

bool default_session_param::save_fields(pugi::xml_node element) const {
    fields.save(element, *this);
    if (session_type == open_last) {
        pugi::xml_node last = element.append_child("LastSessions");
        for (const host_record& host : last_sessions)
            save_host(last, host, box_);
    }
    pugi::xml_node custom = element.append_child("CustomSessions");
    for (const std::string& uuid : custom_sessions)
        xml_value::write_text(custom, "Host", uuid);
    return true;
}

bool default_session_param::load_fields(pugi::xml_node element) {
    fields.load(element, *this);
    for (pugi::xml_node host : element.child("LastSessions").children("Host"))
        last_sessions.push_back(load_host(host, box_, hosts_.terminal_defaults()));
    for (pugi::xml_node host : element.child("CustomSessions").children("Host"))
        custom_sessions.emplace_back(host.text().get());
    return true;
}

bool default_session_param::startup() {
    if (!opener_) return true;
    if (session_type == open_last) {
        for (const host_record& host : last_sessions)
            opener_->open_session(host);
    } else if (session_type == open_custom) {
        for (const std::string& uuid : custom_sessions)
            if (const auto host = hosts_.find_host(uuid)) opener_->open_session(*host);
    }
    return true;
}
