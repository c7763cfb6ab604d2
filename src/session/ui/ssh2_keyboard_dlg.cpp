#include "ssh2_keyboard_dlg.h"

#include "base/ui/standard_buttons.h"
#include "base/ui/string_table.h"
#include "session/ssh2_login_prompts.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

// The server's texts are shown as plain text, never as markup.
QLabel* plain_label(const std::string& text, QWidget* parent) {
    auto* label = new QLabel(QString::fromStdString(text), parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

} // namespace

CSsh2KeyboardDlg::CSsh2KeyboardDlg(const ssh2_keyboard_prompt& prompt, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(tr_format(ids::ssh2_keyboard_title, prompt.host.c_str()));
    auto* form = new QFormLayout(this);
    if (!prompt.name.empty()) form->addRow(plain_label(prompt.name, this));
    if (!prompt.instruction.empty()) form->addRow(plain_label(prompt.instruction, this));
    for (const ssh2_keyboard_prompt::question& question : prompt.questions) {
        auto* field = new QLineEdit(this);
        field->setEchoMode(question.echo ? QLineEdit::Normal : QLineEdit::Password);
        form->addRow(plain_label(question.text, this), field);
        fields_.push_back(field);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    name_standard_buttons(*buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
    if (!fields_.empty()) fields_.front()->setFocus();
}

std::vector<QString> CSsh2KeyboardDlg::answers() const {
    std::vector<QString> result;
    for (const QLineEdit* field : fields_)
        result.push_back(field->text());
    return result;
}
