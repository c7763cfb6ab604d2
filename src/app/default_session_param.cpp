#include "default_session_param.h"

#include "session/host_param.h"
#include "session/host_xml.h"
#include "session_opener.h"

default_session_param::default_session_param(const platform::secret_box& box,
                                             const host_param& hosts)
    : parameter("DefaultSession"), box_(box), hosts_(hosts) {}

bool default_session_param::save_fields(pugi::xml_node element) const {
    xml_value::write_int(element, "DefaultSessionType", session_type);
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
    if (pugi::xml_node node = element.child("DefaultSessionType")) {
        unsigned value = xml_value::parse_unsigned(node.text().get());
        session_type = value > open_custom ? open_nothing : static_cast<int>(value);
    }
    for (pugi::xml_node host : element.child("LastSessions").children("Host"))
        last_sessions.push_back(load_host(host, box_));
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
