#include "ssh2_prompts.h"

#include "base/ui/ask.h"
#include "base/ui/string_table.h"
#include "platform/messages.h"
#include "session/host_param.h"
#include "session/ssh2_account.h"
#include "session/ssh2_host_key.h"
#include "session/ssh2_jump_route.h"
#include "session/ssh2_login_prompts.h"
#include "ssh2_auth_fail_dlg.h"
#include "ssh2_host_key_dlg.h"
#include "ssh2_keyboard_dlg.h"
#include "ssh2_passphrase_dlg.h"
#include "ssh2_password_dlg.h"
#include "ssh2_username_dlg.h"

namespace {

QString text(const std::string& value) {
    return QString::fromStdString(value);
}

// A host outside the catalogue (a jump host written as user@host) has no
// record to keep its login.
void save_login(ssh2_account& account, const ssh2_prompt_context& context,
                const std::optional<std::string>& user,
                const std::optional<std::string>& password) {
    if (context.hosts && !account.host_id().empty() &&
        context.hosts->update_host_login(account.host_id(), user, password) &&
        context.hosts_changed)
        context.hosts_changed();
}

bool gone(const ssh2_prompt_context& context) {
    return context.closed && context.closed();
}

std::intptr_t ask_username(ssh2_account& account, const ssh2_prompt_context& context) {
    CSsh2UsernameDlg dialog(text(account.hostname()), context.parent);
    if (dialog.exec() != QDialog::Accepted || gone(context)) return 0;
    const std::string user = dialog.username().toStdString();
    account.set_username(user);
    if (dialog.save_username()) save_login(account, context, user, std::nullopt);
    return 1;
}

// True once: for the first password prompt after the user chose to retry.
bool take_retry(const ssh2_account& account, const ssh2_prompt_context& context) {
    return context.retries && context.retries->erase(&account) > 0;
}

std::intptr_t ask_password(ssh2_account& account, const ssh2_prompt_context& context) {
    const auto attempt = take_retry(account, context) ? CSsh2PasswordDlg::attempt::retry
                                                      : CSsh2PasswordDlg::attempt::first;
    CSsh2PasswordDlg dialog(text(account.username()), text(account.hostname()), attempt,
                            context.parent);
    if (dialog.exec() != QDialog::Accepted || gone(context)) return 0;
    const std::string password = dialog.password().toStdString();
    account.set_password(password);
    if (dialog.save_password()) save_login(account, context, std::nullopt, password);
    return 1;
}

std::intptr_t ask_retry(ssh2_account& account, const ssh2_prompt_context& context) {
    CSsh2AuthFailDlg dialog(text(account.username()), text(account.hostname()), context.parent);
    if (dialog.exec() != QDialog::Accepted || gone(context)) return 0;
    if (context.retries) context.retries->insert(&account);
    return 1;
}

std::intptr_t find_jump_host(std::intptr_t lparam, const ssh2_prompt_context& context) {
    if (lparam == 0 || !context.hosts) return 0;
    auto& query = *reinterpret_cast<jump_host_query*>(lparam);
    const host_record* host = find_ssh2_host_named(context.hosts->root(), query.name);
    if (!host) return 0;
    query.param = host->connection.ssh2;
    query.host_id = host->uuid;
    return 1;
}

std::intptr_t ask_host_key(std::intptr_t lparam, const ssh2_prompt_context& context) {
    if (lparam == 0) return host_key_refuse;
    CSsh2HostKeyDlg dialog(*reinterpret_cast<const ssh2_host_key_prompt*>(lparam), context.parent);
    dialog.exec();
    return gone(context) ? host_key_refuse : dialog.answer();
}

// The answers leave the dialog's fields only for the worker's prompt,
// which wipes them once used.
std::intptr_t ask_passphrase(std::intptr_t lparam, const ssh2_prompt_context& context) {
    if (lparam == 0) return 0;
    auto& prompt = *reinterpret_cast<ssh2_passphrase_prompt*>(lparam);
    CSsh2PassphraseDlg dialog(text(prompt.key_file), prompt.retry, context.parent);
    if (dialog.exec() != QDialog::Accepted || gone(context)) return 0;
    prompt.answer = dialog.passphrase().toStdString();
    return 1;
}

std::intptr_t ask_keyboard(std::intptr_t lparam, const ssh2_prompt_context& context) {
    if (lparam == 0) return 0;
    auto& prompt = *reinterpret_cast<ssh2_keyboard_prompt*>(lparam);
    CSsh2KeyboardDlg dialog(prompt, context.parent);
    if (dialog.exec() != QDialog::Accepted || gone(context)) return 0;
    for (const QString& answer : dialog.answers())
        prompt.answers.push_back(answer.toStdString());
    return 1;
}

std::intptr_t tell_key_unprotected(std::intptr_t lparam, const ssh2_prompt_context& context) {
    if (lparam == 0) return 0;
    const auto& notice = *reinterpret_cast<const ssh2_key_notice*>(lparam);
    message_box(context.parent, QMessageBox::Warning, tr_id(ids::ssh2_key_unprotected_title),
                tr_format(ids::ssh2_key_unprotected_text, notice.mode, notice.key_file.c_str()));
    return 1;
}

} // namespace

std::optional<std::intptr_t> answer_ssh2_prompt(unsigned msg, std::uintptr_t wparam,
                                                std::intptr_t lparam,
                                                const ssh2_prompt_context& context) {
    switch (msg) {
    case WM_SSH2_USERNAME:
    case WM_SSH2_PASSWORD:
    case WM_SSH2_AUTH_FAILED:
    case WM_SSH2_HOST_KEY:
    case WM_SSH2_PASSPHRASE:
    case WM_SSH2_KEYBOARD:
    case WM_SSH2_KEY_UNPROTECTED:
    case WM_SSH2_JUMP_HOST: break;
    default: return std::nullopt;
    }
    if (wparam == 0) return 0;
    auto& account = ssh2_account::from_wparam(wparam);
    switch (msg) {
    case WM_SSH2_USERNAME: return ask_username(account, context);
    case WM_SSH2_PASSWORD: return ask_password(account, context);
    case WM_SSH2_AUTH_FAILED: return ask_retry(account, context);
    case WM_SSH2_JUMP_HOST: return find_jump_host(lparam, context);
    case WM_SSH2_PASSPHRASE: return ask_passphrase(lparam, context);
    case WM_SSH2_KEYBOARD: return ask_keyboard(lparam, context);
    case WM_SSH2_KEY_UNPROTECTED: return tell_key_unprotected(lparam, context);
    default: return ask_host_key(lparam, context);
    }
}
