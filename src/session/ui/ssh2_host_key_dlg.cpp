#include "ssh2_host_key_dlg.h"

#include "base/ui/string_table.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString question(const ssh2_host_key_prompt& prompt) {
    return tr_format(ids::ssh2_unknown_key_question, prompt.host.c_str(), prompt.key_type.c_str(),
                     prompt.fingerprint.c_str());
}

QString warning(const ssh2_host_key_prompt& prompt) {
    return tr_format(ids::ssh2_changed_key_warning, prompt.host.c_str(),
                     prompt.known_fingerprint.c_str(), prompt.key_type.c_str(),
                     prompt.fingerprint.c_str());
}

} // namespace

CSsh2HostKeyDlg::CSsh2HostKeyDlg(const ssh2_host_key_prompt& prompt, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(
        tr_id(prompt.changed() ? ids::ssh2_changed_key_title : ids::ssh2_unknown_key_title));
    auto* text = new QLabel(prompt.changed() ? warning(prompt) : question(prompt), this);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* buttons = new QDialogButtonBox(this);
    const auto add = [&](int label, QDialogButtonBox::ButtonRole role, int answer) {
        QPushButton* button = buttons->addButton(tr_id(label), role);
        connect(button, &QPushButton::clicked, this, [this, answer] {
            answer_ = answer;
            done(answer == host_key_refuse ? Rejected : Accepted);
        });
        return button;
    };
    if (prompt.changed()) {
        add(ids::button_ok, QDialogButtonBox::RejectRole, host_key_refuse)->setDefault(true);
    } else {
        add(ids::ssh2_accept_and_remember, QDialogButtonBox::AcceptRole, host_key_remember);
        add(ids::ssh2_accept_once, QDialogButtonBox::AcceptRole, host_key_accept_once);
        add(ids::button_cancel, QDialogButtonBox::RejectRole, host_key_refuse)->setDefault(true);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(buttons);
}
