#include "log_dlg.h"

#include "base/ui/string_table.h"
#include "platform/time_text.h"
#include "session_logging.h"

#include <QButtonGroup>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Remembered for the rest of the run, like the user would expect of a dialog
// they fill in several times.
int remembered_stamp = stamp_none;
QString remembered_custom = QStringLiteral("%H:%M:%S");

} // namespace

QString default_log_name(const std::string& host_name) {
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss"));
    return QString::fromStdString(host_name) + u'_' + stamp + QStringLiteral(".log");
}

CLogDlg::CLogDlg(const QString& file_name, QWidget* parent)
    : QDialog(parent), path_(new QLineEdit(QDir::home().filePath(file_name), this)),
      stamps_(new QButtonGroup(this)), custom_(new QLineEdit(remembered_custom, this)) {
    setWindowTitle(tr_id(ids::log_save_title));
    path_->setAccessibleName(tr_id(ids::log_save_title));
    auto* layout = new QVBoxLayout(this);
    auto* where = new QHBoxLayout;
    where->addWidget(path_);
    auto* browse = new QPushButton(QStringLiteral("..."), this);
    where->addWidget(browse);
    layout->addLayout(where);
    connect(browse, &QPushButton::clicked, this, [this] {
        const QString chosen = QFileDialog::getSaveFileName(this, tr_id(ids::log_save_title),
                                                            path_->text(), tr_id(ids::log_filter));
        if (!chosen.isEmpty()) path_->setText(chosen);
    });

    auto* group = new QGroupBox(tr_id(ids::log_options), this);
    auto* options = new QVBoxLayout(group);
    const int texts[] = {ids::log_no_timestamp, ids::log_time_format, ids::log_date_time_format,
                         ids::log_custom};
    for (int i = 0; i < 4; ++i) {
        auto* button = new QRadioButton(tr_id(texts[i]), group);
        stamps_->addButton(button, i);
        options->addWidget(button);
    }
    options->addWidget(custom_);
    layout->addWidget(group);
    connect(stamps_, &QButtonGroup::idToggled, this,
            [this](int, bool) { custom_->setEnabled(stamps_->checkedId() == stamp_custom); });
    choose(remembered_stamp);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr_id(ids::button_ok));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr_id(ids::button_cancel));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void CLogDlg::choose(int stamp) {
    stamps_->button(stamp)->setChecked(true);
    custom_->setEnabled(stamp == stamp_custom);
}

QString CLogDlg::path() const {
    QString file = path_->text().trimmed();
    if (!file.isEmpty() && QFileInfo(file).suffix().isEmpty()) file += QStringLiteral(".log");
    return file;
}

std::string CLogDlg::time_format() const {
    return stamp_format(stamps_->checkedId(), custom_->text().toStdString());
}

void CLogDlg::accept() {
    remembered_stamp = stamps_->checkedId();
    remembered_custom = custom_->text();
    QDialog::accept();
}
