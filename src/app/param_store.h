#pragma once
// The configuration document: the tree of every settings record, the file
// "Vantrel.conf" with its backup "Vantrel.conf.bak" beside it, and the
// deferred save that follows every change.

#include "button_bar_param.h"
#include "common_options_param.h"
#include "default_session_param.h"
#include "platform/parameter.h"
#include "platform/secret_box.h"
#include "save_timer.h"
#include "server/dhcpd_param.h"
#include "server/httpd_param.h"
#include "server/tftpd_param.h"
#include "session/host_param.h"
#include "sys_param.h"
#include "terminal/ansi_color_param.h"
#include "terminal/color_scheme_param.h"
#include "terminal_appearance_param.h"
#include "terminal_opt_param.h"

#include <chrono>
#include <string>

class param_store {
  public:
    static constexpr std::chrono::milliseconds save_delay{3000};

    // Every record with its defaults. The files live in `folder`, and so
    // does the key file "key" that stored passwords are sealed with.
    // `timer` outlives the store.
    param_store(const std::string& folder, save_timer& timer);
    ~param_store(); // drops a pending save: call flush_pending_save first
    param_store(const param_store&) = delete;
    param_store& operator=(const param_store&) = delete;

    // Reads the document, or its backup when the document cannot be read,
    // is not well-formed or has another root. False when neither could be
    // read; the records then keep their values.
    bool load();
    // Writes the backup completely, then puts a copy in place of the
    // document in one step, so one of the two is always whole. False when a
    // step failed; the document is then as it was.
    bool save() const;
    // Saves save_delay after the first of any number of calls in that time.
    void schedule_save();
    // At exit: a scheduled save is done now.
    void flush_pending_save();

    const std::string& path() const { return path_; }
    // Seals and opens the passwords of host records stored beside the document.
    const platform::secret_box& secrets() const { return box_; }
    std::string backup_path() const { return path_ + ".bak"; }

    parameter& root() { return root_; }
    sys_param& system() { return *system_; }
    const sys_param& system() const { return *system_; }
    common_options_param& common_options() { return *common_options_; }
    const common_options_param& common_options() const { return *common_options_; }
    default_session_param& default_session() { return *default_session_; }
    const default_session_param& default_session() const { return *default_session_; }
    terminal_opt_param& terminal_options() { return *terminal_options_; }
    const terminal_opt_param& terminal_options() const { return *terminal_options_; }
    terminal_appearance_param& terminal_appearance() { return *terminal_appearance_; }
    const terminal_appearance_param& terminal_appearance() const { return *terminal_appearance_; }
    ansi_color_param& ansi_color() { return *ansi_color_; }
    const ansi_color_param& ansi_color() const { return *ansi_color_; }
    color_scheme_param& color_schemes() { return *color_schemes_; }
    const color_scheme_param& color_schemes() const { return *color_schemes_; }
    host_param& host_manager() { return *host_manager_; }
    const host_param& host_manager() const { return *host_manager_; }
    button_bar_param& button_bar() { return *button_bar_; }
    const button_bar_param& button_bar() const { return *button_bar_; }
    tftpd_param& tftpd_settings() { return *tftpd_settings_; }
    const tftpd_param& tftpd_settings() const { return *tftpd_settings_; }
    dhcpd_param& dhcpd_settings() { return *dhcpd_settings_; }
    const dhcpd_param& dhcpd_settings() const { return *dhcpd_settings_; }
    httpd_param& httpd_settings() { return *httpd_settings_; }
    const httpd_param& httpd_settings() const { return *httpd_settings_; }

    // The program's one store, for the windows that reach settings from
    // anywhere. The application object makes it at start and releases it at
    // exit; core code and tests are handed a store of their own instead.
    static param_store& make_instance(const std::string& folder, save_timer& timer);
    static param_store& instance(); // only between make_instance and release_instance
    static void release_instance();

  private:
    void build_global_options();
    void build_tiny_servers();
    bool load_from(const std::string& file);
    std::string document_text() const;

    std::string path_;
    save_timer& timer_;
    platform::secret_box box_;
    parameter root_{"Vantrel"};

    // Owned through the tree.
    sys_param* system_ = nullptr;
    common_options_param* common_options_ = nullptr;
    default_session_param* default_session_ = nullptr;
    terminal_opt_param* terminal_options_ = nullptr;
    terminal_appearance_param* terminal_appearance_ = nullptr;
    ansi_color_param* ansi_color_ = nullptr;
    color_scheme_param* color_schemes_ = nullptr;
    host_param* host_manager_ = nullptr;
    button_bar_param* button_bar_ = nullptr;
    tftpd_param* tftpd_settings_ = nullptr;
    dhcpd_param* dhcpd_settings_ = nullptr;
    httpd_param* httpd_settings_ = nullptr;
};
