#include "script_form_dlg.h"

#include "app/script_form_layout.h"
#include "base/ui/string_table.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace {

QRect to_rect(const form_rect& r) {
    return {r.x, r.y, r.width, r.height};
}

std::chrono::milliseconds since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 start);
}

} // namespace

// The window manager's frame is not known before the form shows, so the
// rule that chooses the columns is applied to the client area.
CScriptFormDlg::CScriptFormDlg(const dialog_request& request, QWidget* parent)
    : QDialog(parent), items_(request.items), ok_(new QPushButton(tr_id(ids::button_ok), this)) {
    setWindowTitle(QString::fromStdString(request.title));
    setFont(QApplication::font("QMessageBox"));
    const dialog_metrics metrics = dialog_metrics::scaled(logicalDpiX(), logicalDpiY());
    const int count = static_cast<int>(items_.size());
    const form_layout layout = layout_form(metrics, count, 0, 0);
    columns_ = layout.columns;
    setFixedSize(layout.width, layout.height);

    std::size_t next = 0;
    const std::vector<int> sizes = column_sizes(count, columns_);
    for (int column = 0; column < columns_; ++column) {
        for (int row = 0; row < sizes[static_cast<std::size_t>(column)]; ++row, ++next) {
            const dialog_item& item = items_[next];
            auto* label = new QLabel(QString::fromStdString(item.label), this);
            label->setGeometry(to_rect(label_rect(metrics, column, row)));
            QWidget* input = make_input(item);
            input->setGeometry(to_rect(input_rect(metrics, column, row)));
            inputs_.push_back(input);
        }
    }

    auto* cancel = new QPushButton(tr_id(ids::button_cancel), this);
    ok_->setGeometry(to_rect(ok_rect(metrics, layout.width, layout.height)));
    cancel->setGeometry(to_rect(cancel_rect(metrics, layout.width, layout.height)));
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    if (const QScreen* screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    validate();
}

QWidget* CScriptFormDlg::make_input(const dialog_item& item) {
    if (item.type == dialog_item_type::edit) {
        auto* edit = new QLineEdit(QString::fromStdString(item.default_value), this);
        connect(edit, &QLineEdit::textChanged, this, &CScriptFormDlg::validate);
        return edit;
    }
    auto* combo = new QComboBox(this);
    combo->setEditable(item.type == dialog_item_type::dropdown);
    for (const std::string& option : item.options)
        combo->addItem(QString::fromStdString(option));
    if (!item.options.empty()) combo->setCurrentIndex(static_cast<int>(initial_option(item)));
    connect(combo, &QComboBox::currentTextChanged, this, &CScriptFormDlg::validate);
    return combo;
}

std::vector<std::string> CScriptFormDlg::texts() const {
    std::vector<std::string> texts;
    for (const QWidget* input : inputs_) {
        const auto* edit = qobject_cast<const QLineEdit*>(input);
        const QString text =
            edit ? edit->text() : static_cast<const QComboBox*>(input)->currentText();
        texts.push_back(text.toStdString());
    }
    return texts;
}

void CScriptFormDlg::validate() {
    ok_->setEnabled(form_accepts(items_, texts()));
}

// Time the user spends in the form is not the script's: it moves the next
// question on by as much.
bool widget_script_form::ask(const dialog_request& request, std::vector<std::string>& values) {
    const auto opened = std::chrono::steady_clock::now();
    CScriptFormDlg form(request, &owner_);
    const bool accepted = prompts_.run_dialog(form) == QDialog::Accepted;
    next_question_ += since(opened);
    if (accepted) values = form.texts();
    return accepted;
}

// The script holds the user interface while it runs; after a while the user
// may stop it, or let it go on and be asked again later.
void widget_script_form::script_busy(std::chrono::milliseconds running_for) {
    if (running_for < next_question_) return;
    const auto asked = std::chrono::steady_clock::now();
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(running_for).count();
    if (prompts_.ask(tr_format(ids::script_busy_question, static_cast<int>(seconds)),
                     tr_id(ids::caption_confirm)))
        engine_.request_cancel();
    else // the time spent answering does not count either
        next_question_ = running_for + since(asked) + patience;
}
