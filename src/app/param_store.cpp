#include "param_store.h"

#include "config_file.h"
#include "new_host_record.h"

#include <cstddef>
#include <memory>

namespace {

class string_writer : public pugi::xml_writer {
  public:
    void write(const void* data, std::size_t size) override {
        text.append(static_cast<const char*>(data), size);
    }
    std::string text;
};

std::unique_ptr<param_store>& the_instance() {
    static std::unique_ptr<param_store> store;
    return store;
}

} // namespace

param_store::param_store(const std::string& folder, save_timer& timer)
    : path_(folder + "/Vantrel.conf"), timer_(timer), box_(folder + "/key") {
    // The catalogue is made first because the default sessions look hosts
    // up in it, but its section comes after the options in the document.
    auto hosts = std::make_unique<host_param>(box_);
    hosts->set_terminal_defaults([this] { return new_host_record(*this).terminal; });
    host_manager_ = hosts.get();
    build_global_options();
    build_tiny_servers();
    root_.add_child(std::move(hosts));
    button_bar_ = root_.add_child(std::make_unique<button_bar_param>());
}

param_store::~param_store() {
    timer_.stop();
}

void param_store::build_global_options() {
    parameter* global = root_.add_child(std::make_unique<parameter>("GlobalOptions"));
    common_options_ = global->add_child(std::make_unique<common_options_param>());
    default_session_ =
        common_options_->add_child(std::make_unique<default_session_param>(box_, *host_manager_));
    terminal_options_ = global->add_child(std::make_unique<terminal_opt_param>());
    terminal_appearance_ =
        terminal_options_->add_child(std::make_unique<terminal_appearance_param>());
    ansi_color_ = terminal_appearance_->add_child(std::make_unique<ansi_color_param>());
    color_schemes_ = terminal_appearance_->add_child(std::make_unique<color_scheme_param>());
    system_ = global->add_child(std::make_unique<sys_param>());
}

void param_store::build_tiny_servers() {
    parameter* servers = root_.add_child(std::make_unique<parameter>("TinyServer"));
    tftpd_settings_ = servers->add_child(std::make_unique<tftpd_param>());
    dhcpd_settings_ = servers->add_child(std::make_unique<dhcpd_param>());
    httpd_settings_ = servers->add_child(std::make_unique<httpd_param>());
}

bool param_store::load() {
    return load_from(path_) || load_from(backup_path());
}

bool param_store::load_from(const std::string& file) {
    std::optional<std::string> text = config_file::read(file);
    pugi::xml_document document;
    if (!text || !document.load_buffer_inplace(text->data(), text->size())) return false;
    // A document with another root holds nothing of ours; reading on to the
    // backup keeps its values from being overwritten by defaults at the next save.
    if (!document.child(root_.element_name().c_str())) return false;
    root_.load_tree(document);
    return true;
}

std::string param_store::document_text() const {
    pugi::xml_document document;
    root_.save_tree(document);
    string_writer writer;
    document.save(writer, "  ", pugi::format_default | pugi::format_no_declaration,
                  pugi::encoding_utf8);
    return std::move(writer.text);
}

bool param_store::save() const {
    const std::string text = document_text();
    return config_file::write_synced(backup_path(), text) &&
           config_file::replace_atomically(path_, text);
}

void param_store::schedule_save() {
    if (timer_.pending()) return;
    timer_.start(save_delay, [this] { save(); });
}

void param_store::flush_pending_save() {
    if (!timer_.pending()) return;
    timer_.stop();
    save();
}

param_store& param_store::make_instance(const std::string& folder, save_timer& timer) {
    the_instance() = std::make_unique<param_store>(folder, timer);
    return *the_instance();
}

param_store& param_store::instance() {
    return *the_instance();
}

void param_store::release_instance() {
    the_instance().reset();
}
