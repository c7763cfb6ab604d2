#include "vantrel_app.h"

#include "about_dlg.h"
#include "app/connect_target.h"
#include "app/language_table.h"
#include "app/param_store.h"
#include "app/session_journal.h"
#include "base/ui/command_ids.h"
#include "explorer/ui/explorer_commands.h"
#include "explorer/ui/explorer_view.h"
#include "lang_dlg.h"
#include "main_frame.h"
#include "options/view_options.h"
#include "output/log_ctrl.h"
#include "platform/config_folder.h"
#include "profile.h"
#include "screenshot.h"
#include "server/ui/server_property_sheet.h"
#include "session/ui/serial_commands.h"
#include "session/ui/session_commands.h"
#include "session/ui/transfer_commands.h"
#include "terminal/file_logger.h"
#include "terminal/ui/terminal_commands.h"
#include "terminal/ui/terminal_print.h"
#include "terminal/ui/terminal_view.h"

#include <QDialog>
#include <QIcon>
#include <cstdio>

namespace {

// The language_table key of `locale`'s language; English when the program lacks it.
int language_key_of(const QLocale& locale) {
    const std::uint16_t langid = language_id_of(locale);
    for (const language_row& row : language_table)
        if (row.langid == langid) return row.key;
    return language_table[0].key;
}

} // namespace

void CVantrelApp::set_identity() {
    setOrganizationName(QStringLiteral("Vantrel"));
    setApplicationName(QStringLiteral("Vantrel"));
    setApplicationVersion(QStringLiteral(VANTREL_VERSION));
}

CVantrelApp::CVantrelApp(int& argc, char** argv) : QApplication(argc, argv) {
    set_identity();
    // The desktop matches windows to the launcher, and through it the icon, by this name.
    setDesktopFileName(QStringLiteral("org.vantrel.Vantrel"));
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/vantrel-%1.png").arg(size));
    setWindowIcon(icon);
}

CVantrelApp::~CVantrelApp() {
    exit_instance();
}

void CVantrelApp::init_instance(const launch_options& options) {
    const std::string folder = platform::config_folder();
    profile::use_folder(folder);
    param_store& store = param_store::make_instance(folder, save_timer_);
    store.load(); // without a readable document the defaults stand
    // Read before any tab opens: every opened tab rewrites the list.
    const std::vector<host_record> left_behind =
        session_journal(folder, store.secrets())
            .left_behind(store.host_manager().terminal_defaults());
    if (!store.system().language_set) ask_language();
    translator_.install(store.system().language);

    // What every session tab gets from the frame.
    const auto attach = [this](CBaseView& view) {
        view.set_prompt_window(&frame_->messages());
        QObject::connect(&view, &CBaseView::notice, frame_.get(), &CMainFrame::report_notice);
        guard_close(view, *frame_, param_store::instance(), ask_yes_no);
        offer_line_transfers(view, param_store::instance());
    };
    templates_.add(view_terminal, [this, attach](const host_record& host) {
        auto* view = new CTerminalView(host, *logger_, view_options(param_store::instance()));
        QObject::connect(view, &CTerminalView::size_changed, frame_.get(),
                         &CMainFrame::report_size);
        QObject::connect(view, &CTerminalView::status_message, frame_.get(),
                         &CMainFrame::show_status);
        attach(*view);
        return view;
    });
    templates_.add(view_explorer, [attach](const host_record& host) {
        auto* view = new CExplorerView(host);
        attach(*view);
        return view;
    });
    logger_ = std::make_unique<file_logger>();

    frame_ = std::make_unique<CMainFrame>(store, templates_, translator_);
    server::set_log_sink(
        [&tracer = frame_->docks().tracer()](std::string_view line) { tracer.append(line); });
    frame_->commands().bind(ID_APP_ABOUT, [this] { show_about(); });
    frame_->commands().bind(ID_TINY_SERVER_SETTING, [this] {
        CServerPropertySheet(param_store::instance(), servers_, frame_.get()).exec();
    });
    bind_session_commands(*frame_, store, ask_yes_no);
    bind_transfer_commands(*frame_, store);
    bind_serial_commands(*frame_);
    bind_terminal_commands(*frame_, ask_ok_cancel);
    bind_explorer_commands(*frame_);
    bind_print_commands(*frame_);
    store.default_session().set_opener(&frame_->opener());
    frame_->show();
    if (!options.file.isEmpty()) frame_->open_file(options.file);
    store.root().startup_tree();
    frame_->offer_left_behind(left_behind);
    if (!options.script.isEmpty()) run_script_option(options);
    servers_.start(store.tftpd_settings(), store.dhcpd_settings(), store.httpd_settings());
    if (!options.screenshot.isEmpty()) screenshot_when_settled(*frame_, options.screenshot);
    if (close_pending_) close_on_signal();
}

// --script FILE [HOST]: a named catalogue host opens in a tab of its own,
// and the script waits there for the connection.
void CVantrelApp::run_script_option(const launch_options& options) {
    if (options.host.isEmpty()) {
        frame_->run_script_file(options.script);
        return;
    }
    std::string error;
    const std::optional<connect_target> target = parse_connect_target(
        "host", options.host.toStdString(), &param_store::instance().host_manager().root(), error);
    if (!target || !frame_->open_session(target->host)) {
        std::fprintf(stderr, "vantrel: %s\n", error.c_str());
        return;
    }
    frame_->run_script_file(options.script, true);
}

void CVantrelApp::close_on_signal() {
    for (QWidget* window : topLevelWidgets()) {
        auto* dialog = qobject_cast<QDialog*>(window);
        if (dialog && dialog->isVisible()) dialog->reject();
    }
    close_pending_ = !frame_;
    // Queued, so the dialogs' own event loops have ended first.
    if (frame_)
        QMetaObject::invokeMethod(frame_.get(), &CMainFrame::close_confirmed, Qt::QueuedConnection);
}

// The question comes in the user's own language where the program has it.
// The answer stays in memory; the document records it at the next save.
void CVantrelApp::ask_language() {
    const QLocale preferred = system_ui_locale();
    translator_.install(language_key_of(preferred));
    CLangDlg dialog(preferred);
    if (dialog.exec() == QDialog::Accepted)
        param_store::instance().system().language = dialog.chosen_key();
}

void CVantrelApp::show_about() {
    CAboutSheet about(frame_.get());
    about.exec();
}

// The sessions end before the log writer that records them, the servers
// before the tracer they write to, and all before the configuration is
// written for the last time.
void CVantrelApp::exit_instance() {
    if (!frame_) return;
    param_store& store = param_store::instance();
    store.default_session().set_opener(nullptr);
    servers_.stop();
    server::set_log_sink({});
    frame_.reset();
    logger_.reset();
    store.flush_pending_save();
    param_store::release_instance();
}
