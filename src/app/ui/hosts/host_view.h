#pragma once
// The Host View pane: the catalogue as a tree of groups and hosts that the
// user edits in place. The tree is a working copy; every 3 seconds a changed
// tree replaces the catalogue and the configuration is saved soon after.
// Everything else that writes into the catalogue (quick connect, the login
// prompts, the session options) goes through the pane, so that the next
// tick cannot write an older copy over it.

#include "base/ui/ask.h"
#include "session/host_record.h"

#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <map>
#include <optional>

class QMenu;
class host_tree_item;
class param_store;
class session_opener;

class CHostView : public QTreeWidget {
    Q_OBJECT
  public:
    static constexpr int sync_interval_ms = 3000;

    // Runs the new-host wizard on `host`; the finished record, or none.
    using wizard_function = std::function<std::optional<host_record>(host_record host)>;
    // Runs the session options on a catalogue host; the edited record, or none.
    using options_function = std::function<std::optional<host_record>(const host_record& host)>;

    // `store` and `opener` outlive the pane.
    CHostView(param_store& store, session_opener& opener, QWidget* parent = nullptr);
    ~CHostView() override; // hands a changed tree to the catalogue

    // The dialogs, replaceable so that tests can answer them.
    void set_dialogs(ask_function ask, wizard_function wizard, options_function options);

    // The context menu's commands, enabled for the current selection.
    enum command_id : int {
        ID_HOST_NEW_GROUP = 32774,
        ID_HOST_REMOVE = 32775,
        ID_HOST_CONNECT = 32787,
        ID_HOST_NEW = 32788,
        ID_HOST_OPTIONS = 32856,
    };
    QAction& command(int id);
    void update_commands();

    QTreeWidgetItem* root() const { return topLevelItem(0); }
    bool changed() const { return changed_; }

    // A changed tree replaces the catalogue now and a save is scheduled.
    void sync();
    // Shows the catalogue anew, keeping which groups are open; call after
    // sync and a change made to the catalogue itself.
    void reload();

    // "Import from ~/.ssh/config": the user's SSH hosts into their own group.
    void import_ssh_config();

    // Quick connect's "Save session": a copy of `host` under the group
    // holding the selection, or under the root.
    void add_host(const host_record& host);
    // The edited record replaces the last host with its uuid; false when
    // there is none.
    bool replace_host(const host_record& host);

  signals:
    // A catalogue host was edited through Options...; open sessions of the
    // same uuid take its settings.
    void host_edited(const host_record& host);

  protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void build();
    void add_command(int id, std::function<void()> act);
    void retranslate();
    // The root shows the catalogue's name in the user's language.
    void label_root();
    void connect_selection();
    void new_host();
    void new_group();
    void remove_selection();
    void edit_options();
    void label_edited(QTreeWidgetItem* item);
    void open_item(QTreeWidgetItem* item);
    host_tree_item* selected() const;
    // The selection if it is a group, else its nearest group above, else the root.
    QTreeWidgetItem* group_for_insert() const;
    void mark_changed() { changed_ = true; }

    param_store& store_;
    session_opener& opener_;
    ask_function ask_;
    wizard_function wizard_;
    options_function options_;
    QMenu* menu_;
    QAction* edit_ = nullptr;
    QAction* import_ = nullptr;
    std::map<int, QAction*> commands_;
    QTimer sync_timer_;
    bool changed_ = false;
};
