#pragma once
// The "DHCP" page of the Tiny Server settings: the pools to serve, the
// leases the running server holds (refreshed every second), and on Apply a
// restart of the server before the settings are kept.

#include "server/dhcp_pool.h"
#include "server_page.h"

#include <functional>
#include <optional>
#include <vector>

class QCheckBox;
class QTimer;
class QTreeWidget;
class CInterfaceComboBox;
class CLogLevelComboBox;
class dhcpd;
class dhcpd_param;

class CDhcpPropertyPage : public CServerPage {
    Q_OBJECT
  public:
    static constexpr int refresh_ms = 1000;

    // `save` asks for the deferred save of the configuration.
    CDhcpPropertyPage(dhcpd_param& settings, dhcpd& server, std::function<void()> save,
                      QWidget* parent = nullptr);

    // Edits a pool (the pool dialog by default); nullopt when cancelled.
    using pool_editor = std::function<std::optional<dhcp_pool>(const dhcp_pool&)>;
    void set_pool_editor(pool_editor edit) { edit_pool_ = std::move(edit); }
    // Whether this program's TFTP server runs: a pool whose boot file this
    // machine serves says so beside it while the server is off.
    void set_tftp_running(std::function<bool()> running);

    // The context-menu commands, on the selected row.
    void new_pool();
    void edit_pool();
    void remove_pool();
    void remove_lease();
    // Rebuilds the lease list from the server's leases.
    void refresh_leases();
    // Puts the boot-file note beside the pools that need it.
    void refresh_notes();

    QCheckBox& enable() { return *enable_; }
    CInterfaceComboBox& interface() { return *interface_; }
    QTreeWidget& pool_list() { return *pool_list_; }
    QTreeWidget& lease_list() { return *lease_list_; }
    CLogLevelComboBox& log_level() { return *log_level_; }
    const std::vector<dhcp_pool>& pools() const { return pools_; }

  private:
    // Checks the interface, then restarts the server with the pools.
    bool restart() override;
    void applied() override { refresh_leases(); }
    void show_settings();
    void show_pools();
    void watch_changes();
    void show_menu(QTreeWidget* list, const QPoint& at);
    int selected_pool() const;

    dhcpd_param& settings_;
    dhcpd& server_;
    pool_editor edit_pool_;
    std::function<bool()> tftp_running_;
    std::vector<dhcp_pool> pools_;
    QCheckBox* enable_;
    CInterfaceComboBox* interface_;
    QTreeWidget* pool_list_;
    QTreeWidget* lease_list_;
    CLogLevelComboBox* log_level_;
    QTimer* refresh_;
};
