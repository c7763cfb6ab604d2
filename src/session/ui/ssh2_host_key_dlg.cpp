#include "ssh2_host_key_dlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString question(const ssh2_host_key_prompt& prompt) {
    return CSsh2HostKeyDlg::tr("The host key of %1 is not known.\n%2 key fingerprint:\n%3\n\n"
                               "Connect only if you are sure this is the key of that host.")
        .arg(QString::fromStdString(prompt.host), QString::fromStdString(prompt.key_type),
             QString::fromStdString(prompt.fingerprint));
}

QString warning(const ssh2_host_key_prompt& prompt) {
    return CSsh2HostKeyDlg::tr(
               "WARNING: the host key of %1 has changed!\n\nKey on record:\n%2\n"
               "Key the server offers (%3):\n%4\n\nSomeone may be intercepting the connection, "
               "or the host was set up again. The connection was refused. If the change is "
               "expected, remove the old key from the known_hosts file.")
        .arg(QString::fromStdString(prompt.host), QString::fromStdString(prompt.known_fingerprint),
             QString::fromStdString(prompt.key_type), QString::fromStdString(prompt.fingerprint));
}

} // namespace

CSsh2HostKeyDlg::CSsh2HostKeyDlg(const ssh2_host_key_prompt& prompt, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(prompt.changed() ? tr("SSH2 Host Key Changed") : tr("Unknown SSH2 Host Key"));
    auto* text = new QLabel(prompt.changed() ? warning(prompt) : question(prompt), this);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* buttons = new QDialogButtonBox(this);
    const auto add = [&](const QString& label, QDialogButtonBox::ButtonRole role, int answer) {
        QPushButton* button = buttons->addButton(label, role);
        connect(button, &QPushButton::clicked, this, [this, answer] {
            answer_ = answer;
            done(answer == host_key_refuse ? Rejected : Accepted);
        });
        return button;
    };
    if (prompt.changed()) {
        add(tr("OK"), QDialogButtonBox::RejectRole, host_key_refuse)->setDefault(true);
    } else {
        add(tr("Accept and Remember"), QDialogButtonBox::AcceptRole, host_key_remember);
        add(tr("Accept Once"), QDialogButtonBox::AcceptRole, host_key_accept_once);
        add(tr("Cancel"), QDialogButtonBox::RejectRole, host_key_refuse)->setDefault(true);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(buttons);
}
