#pragma once
// Every dialog and sheet the program opens, each made by a factory on the
// parts it needs: the walks over all dialogs (the Chinese texts, the sizes
// that fit a laptop screen) share this list, so a new dialog joins them all.

#include "app/ui/about_dlg.h"
#include "app/ui/button_bar/new_button_dlg.h"
#include "app/ui/button_bar/new_category_dlg.h"
#include "app/ui/button_bar/script_form_dlg.h"
#include "app/ui/frame_toolbar.h"
#include "app/ui/hosts/host_property_sheet.h"
#include "app/ui/hosts/host_select_dlg.h"
#include "app/ui/lang_dlg.h"
#include "app/ui/options/color_name_dlgs.h"
#include "app/ui/options/color_scheme_editor.h"
#include "app/ui/options/highlight_rule_dlg.h"
#include "app/ui/options/options_dlg.h"
#include "app/ui/options/session_options_dlg.h"
#include "app/ui/toolbar_customize_dlg.h"
#include "app/ui/windows_dlg.h"
#include "base/ui/frame_commands.h"
#include "base/ui/translator.h"
#include "dialog_settings.h"
#include "explorer/ui/file_modify_dlg.h"
#include "explorer/ui/progress_dlg.h"
#include "isp/ui/stm32_isp_dlg.h"
#include "quarkle/quarkle_simulator.h"
#include "quarkle/ui/quarkle_dlg.h"
#include "server/ui/dhcp_pool_dialog.h"
#include "server/ui/server_property_sheet.h"
#include "session/ssh2_login_prompts.h"
#include "session/ui/quick_connect_dlg.h"
#include "session/ui/ssh2_auth_fail_dlg.h"
#include "session/ui/ssh2_host_key_dlg.h"
#include "session/ui/ssh2_keyboard_dlg.h"
#include "session/ui/ssh2_passphrase_dlg.h"
#include "session/ui/ssh2_password_dlg.h"
#include "session/ui/ssh2_username_dlg.h"
#include "terminal/builtin_colors.h"
#include "terminal/file_logger.h"
#include "terminal/ui/find_dlg.h"
#include "terminal/ui/log_dlg.h"
#include "terminal/ui/paste_confirm_dlg.h"
#include "terminal/ui/terminal_view.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <functional>
#include <memory>

namespace every_dialog {

using window_factory = std::function<std::unique_ptr<QWidget>()>;

// What the dialogs need: a configuration, a script engine, a simulated
// Quarkle board, a terminal tab for the find dialog and the frame's commands
// for the toolbar's.
struct program_parts : dialog_settings {
    simulated_bus quarkle_bus;
    file_logger logger;
    std::unique_ptr<CTerminalView> terminal;
    QMainWindow frame;
    frame_commands commands{frame};
    frame_toolbar toolbar{frame, commands};
    QMdiArea sessions;
};

// Made for the test run, and gone before the application is.
inline std::unique_ptr<program_parts> the_parts;

inline program_parts& parts() {
    return *the_parts;
}

inline host_record host_of(int kind) {
    host_record host = make_host_record();
    host.name = "实验室";
    host.connection.kind = kind;
    return host;
}

inline program_parts& make_parts() {
    the_parts = std::make_unique<program_parts>();
    parts().quarkle_bus.plug(
        7, quarkle_simulator::serial_number{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    parts().terminal = std::make_unique<CTerminalView>(host_of(kind_echo), parts().logger);
    parts().sessions.addSubWindow(new QWidget)->setWindowTitle(QStringLiteral("实验室"));
    return parts();
}

// Calls `add` with a name and a factory for every dialog, once the parts are made.
inline void list(const std::function<void(const char*, window_factory)>& add) {
    add("global options", [] { return std::make_unique<COptionsDlg>(parts().store); });
    for (const auto& [name, kind] : {std::pair{"session options ssh2", kind_ssh2},
                                     {"session options telnet", kind_telnet},
                                     {"session options serial", kind_serial},
                                     {"session options echo", kind_echo}})
        add(name, [kind] {
            return std::make_unique<CSessionOptionsDlg>(parts().store, host_of(kind), false);
        });
    add("new host", [] { return std::make_unique<CHostPropertySheet>(make_host_record()); });
    add("host selection",
        [] { return std::make_unique<CHostSelectDlg>(parts().store.host_manager().root()); });
    add("tiny server",
        [] { return std::make_unique<CServerPropertySheet>(parts().store, parts().servers); });
    add("dhcp pool", [] { return std::make_unique<CDhcpPoolDlg>(dhcp_pool{}); });
    add("quick connect", [] { return std::make_unique<CQuickConnectDlg>(); });
    add("ssh2 user name", [] { return std::make_unique<CSsh2UsernameDlg>(QStringLiteral("box")); });
    for (const auto& [name, attempt] :
         {std::pair{"ssh2 password", CSsh2PasswordDlg::attempt::first},
          {"ssh2 password again", CSsh2PasswordDlg::attempt::retry}})
        add(name, [attempt] {
            return std::make_unique<CSsh2PasswordDlg>(QStringLiteral("me"), QStringLiteral("box"),
                                                      attempt);
        });
    add("ssh2 login failed", [] {
        return std::make_unique<CSsh2AuthFailDlg>(QStringLiteral("me"), QStringLiteral("box"));
    });
    for (const auto& [name, known] :
         {std::pair{"ssh2 unknown key", ""}, {"ssh2 changed key", "SHA256:old"}})
        add(name, [known] {
            return std::make_unique<CSsh2HostKeyDlg>(
                ssh2_host_key_prompt{"box", "ssh-ed25519", "SHA256:new", known});
        });
    for (const auto& [name, retry] :
         {std::pair{"ssh2 passphrase", false}, {"ssh2 passphrase again", true}})
        add(name, [retry] {
            return std::make_unique<CSsh2PassphraseDlg>(QStringLiteral("~/.ssh/id_ed25519"), retry);
        });
    add("ssh2 keyboard-interactive", [] {
        return std::make_unique<CSsh2KeyboardDlg>(
            ssh2_keyboard_prompt{"box", "", "", {{"验证码：", true}}, {}}); // the server's words
    });
    add("find", [] { return std::make_unique<CFindDlg>(*parts().terminal); });
    add("session log", [] { return std::make_unique<CLogDlg>(QStringLiteral("会话.log")); });
    add("paste", [] { return std::make_unique<CPasteConfirmDlg>(QStringLiteral("ls\nls")); });
    add("highlighting rule",
        [] { return std::make_unique<CHighlightRuleDlg>(default_highlight_rules().front()); });
    add("stm32 programmer", [] { return std::make_unique<CStm32ISPDlg>(); });
    add("quarkle", [] { return std::make_unique<CQuarkleDlg>(parts().quarkle_bus); });
    add("about", [] { return std::make_unique<CAboutSheet>(); });
    add("language", [] { return std::make_unique<CLangDlg>(locale_of(1)); });
    add("toolbar customize",
        [] { return std::make_unique<toolbar_customize_dlg>(parts().toolbar, parts().commands); });
    add("windows", [] { return std::make_unique<windows_dlg>(parts().sessions); });
    add("colour scheme", [] {
        return std::make_unique<CNewColorSchemeDlg>(builtin_schemes[2].record(), std::nullopt,
                                                    parts().store.ansi_color().plans());
    });
    add("colour scheme name",
        [] { return std::make_unique<CNewColorSchemeNameDlg>(std::vector<std::string>{}); });
    add("colour plan",
        [] { return std::make_unique<CNewColorPlanDlg>(std::vector<std::string>{"VGA"}); });
    add("new category", [] { return std::make_unique<CNewCategoryDlg>(); });
    add("new button", [] {
        return std::make_unique<CNewButtonDlg>(parts().engine, bar_prompts::message_boxes());
    });
    add("script form", [] {
        return std::make_unique<CScriptFormDlg>(
            dialog_request{"脚本", {{"name", "名称", dialog_item_type::edit, {}, "", true}}});
    });
    add("new remote folder", [] {
        return std::make_unique<CFileMoidfyDlg>(CFileMoidfyDlg::mode::create, QString(), 0755);
    });
    add("modify remote file", [] {
        return std::make_unique<CFileMoidfyDlg>(CFileMoidfyDlg::mode::edit,
                                                QStringLiteral("说明.txt"), 0644);
    });
    add("transfer progress", [] { return std::make_unique<CProgressDlg>(); });
}

} // namespace every_dialog
