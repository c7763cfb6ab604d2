#pragma once
// The "DefaultSession" section: which sessions open when the program starts:
// none, the ones open at the last exit, or a list of catalogue hosts.

#include "platform/parameter.h"
#include "session/host_record.h"

#include <string>
#include <vector>

class host_param;
class session_opener;
namespace platform {
class secret_box;
}

class default_session_param : public parameter {
  public:
    enum type : int { open_nothing = 0, open_last = 1, open_custom = 2 };

    // `box` seals the passwords of the remembered sessions; `hosts` is the
    // catalogue that custom sessions are looked up in. Both outlive the record.
    default_session_param(const platform::secret_box& box, const host_param& hosts);

    bool save_fields(pugi::xml_node element) const override;
    bool load_fields(pugi::xml_node element) override;
    // Opens the start-up sessions through the opener, if one is set.
    bool startup() override;

    // The window that opens sessions; set once it exists, null for none.
    void set_opener(session_opener* opener) { opener_ = opener; }

    int session_type = open_nothing;
    std::vector<host_record> last_sessions;   // written only while session_type is open_last
    std::vector<std::string> custom_sessions; // host uuids

  private:
    const platform::secret_box& box_;
    const host_param& hosts_;
    session_opener* opener_ = nullptr;
};
