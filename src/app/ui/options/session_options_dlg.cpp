#include "session_options_dlg.h"

#include "base/ui/string_table.h"
#include "connection_dlg.h"
#include "session_appearance_dlg.h"
#include "session_highlight_dlg.h"
#include "session_terminal_dlg.h"
#include "session_tunnels_dlg.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

CSessionOptionsDlg::CSessionOptionsDlg(param_store& store, const host_record& host, bool connected,
                                       QWidget* parent)
    : QDialog(parent), host_(host), tree_(new QTreeWidget(this)), pages_(new QStackedWidget(this)),
      connection_(new CConnectionDlg(host_, connected, this)),
      terminal_(new CSessionTerminalDlg(host_, this)),
      appearance_(new CSessionTerminalAppearanceDlg(store, host_, this)),
      highlighting_(new CSessionHighlightDlg(host_, this)) {
    setWindowTitle(tr_id(ids::session_options_title));
    tree_->setAccessibleName(tr_id(ids::session_options_title));
    tree_->setHeaderHidden(true);
    tree_->setFixedWidth(150);
    auto add = [this](COptDialog* page, QTreeWidgetItem* parent) {
        auto* item = new QTreeWidgetItem(QStringList(page->title()));
        item->setData(0, Qt::UserRole, pages_->addWidget(page));
        if (parent)
            parent->addChild(item);
        else
            tree_->addTopLevelItem(item);
        page->read_options();
        return item;
    };
    QTreeWidgetItem* first = add(connection_, nullptr);
    if (host_.connection.kind == kind_ssh2) {
        tunnels_ = new CSessionTunnelsDlg(host_, this);
        add(tunnels_, nullptr);
    }
    QTreeWidgetItem* terminal = add(terminal_, nullptr);
    add(appearance_, terminal);
    add(highlighting_, terminal);
    tree_->expandAll();
    connect(tree_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (item) pages_->setCurrentIndex(item->data(0, Qt::UserRole).toInt());
    });
    tree_->setCurrentItem(first);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr_id(ids::button_ok));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr_id(ids::button_cancel));
    connect(buttons, &QDialogButtonBox::accepted, this, &CSessionOptionsDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* body = new QHBoxLayout;
    body->addWidget(tree_);
    body->addWidget(pages_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addWidget(buttons);
}

std::vector<COptDialog*> CSessionOptionsDlg::pages() const {
    std::vector<COptDialog*> all{connection_, terminal_, appearance_, highlighting_};
    if (tunnels_) all.push_back(tunnels_);
    return all;
}

void CSessionOptionsDlg::set_error_reporter(const std::function<void(const QString&)>& report) {
    for (COptDialog* page : pages())
        page->set_error_reporter(report);
}

// A page that refuses keeps the dialog open with the user's input as it is.
void CSessionOptionsDlg::accept() {
    for (COptDialog* page : pages()) {
        if (!page->validate_options()) return;
        page->write_options();
    }
    QDialog::accept();
}
