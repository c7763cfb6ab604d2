#pragma once
// The host catalogue, section "HostManager" of the configuration document:
// one tree of groups and hosts under the root group "All Hosts".

#include "host_record.h"
#include "platform/parameter.h"
#include "platform/secret_box.h"

#include <functional>

class host_param final : public parameter {
  public:
    // `box` seals and opens the stored passwords; it must outlive the record.
    explicit host_param(const platform::secret_box& box);

    bool save_fields(pugi::xml_node element) const override;
    // The first "HostGroup" named "All Hosts" replaces the tree; without one
    // the tree stays as it was.
    bool load_fields(pugi::xml_node element) override;

    // Where the terminal settings a stored host leaves out come from: the
    // built-in ones until the application names its own.
    void set_terminal_defaults(std::function<terminal_settings()> defaults) {
        terminal_defaults_ = std::move(defaults);
    }
    terminal_settings terminal_defaults() const {
        return terminal_defaults_ ? terminal_defaults_() : terminal_settings{};
    }

    // The tree pane replaces the whole tree through this when the user edited it.
    host_group& root() { return root_; }
    const host_group& root() const { return root_; }

    const host_record* find_host(std::string_view uuid) const { return ::find_host(root_, uuid); }
    bool update_host_login(std::string_view uuid, const std::optional<std::string>& user,
                           const std::optional<std::string>& password) {
        return ::update_host_login(root_, uuid, user, password);
    }
    bool replace_host(const host_record& record) { return ::replace_host(root_, record); }

  private:
    const platform::secret_box& box_;
    host_group root_;
    std::function<terminal_settings()> terminal_defaults_;
};
