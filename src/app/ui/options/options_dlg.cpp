#include "options_dlg.h"

#include "ansi_color_dlg.h"
#include "app/param_store.h"
#include "base/ui/string_table.h"
#include "color_scheme_dlg.h"
#include "common_options_dlg.h"
#include "default_session_dlg.h"
#include "terminal_appearance_dlg.h"
#include "terminal_opt_dlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace {

constexpr int page_role = Qt::UserRole;

} // namespace

COptionsDlg::COptionsDlg(param_store& store, QWidget* parent)
    : QDialog(parent), store_(store), tree_(new QTreeWidget(this)), caption_(new QLabel(this)),
      pages_(new QStackedWidget(this)) {
    setWindowTitle(tr_id(ids::options_title));
    tree_->setAccessibleName(tr_id(ids::options_title));
    tree_->setHeaderHidden(true);
    QFont caption_font = caption_->font();
    caption_font.setBold(true);
    caption_->setFont(caption_font);
    caption_->setAutoFillBackground(true);
    caption_->setBackgroundRole(QPalette::Mid);
    caption_->setMargin(4);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr_id(ids::button_ok));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr_id(ids::button_cancel));
    connect(buttons, &QDialogButtonBox::accepted, this, &COptionsDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // Every page takes the same place: right of the tree, below the caption;
    // the line between the tree and the pages can be moved.
    auto* page_side = new QWidget(this);
    auto* page_layout = new QVBoxLayout(page_side);
    page_layout->setContentsMargins(0, 0, 0, 0);
    page_layout->addWidget(caption_);
    page_layout->addWidget(pages_, 1);
    auto* splitter = new QSplitter(this);
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(tree_);
    splitter->addWidget(page_side);
    splitter->setStretchFactor(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter, 1);
    layout->addWidget(buttons);
    add_pages();
    connect(tree_, &QTreeWidget::currentItemChanged, this, &COptionsDlg::show_page);
    tree_->expandAll();
    tree_->setCurrentItem(tree_->topLevelItem(0));
    // The tree is never narrower than its longest entry, so it never scrolls sideways.
    const QAbstractItemView& entries = *tree_;
    tree_->setMinimumWidth(entries.sizeHintForColumn(0) + 2 * tree_->frameWidth() + 8);
    splitter->setSizes({tree_->minimumWidth(), page_side->sizeHint().width()});
}

void COptionsDlg::add_pages() {
    ansi_colors_ = new CAnsiColorDlg(store_.ansi_color(), this);
    color_schemes_ = new CColorSchemeDlg(store_.color_schemes(), ansi_colors_->plans(), this);
    common_ = new CCommonOptionsDlg(store_.common_options(), this);
    default_sessions_ =
        new CDefaultSessionDlg(store_.default_session(), store_.host_manager(), this);
    terminal_ = new CTerminalOptDlg(store_.terminal_options(), this);
    appearance_ =
        new CTerminalAppearanceDlg(store_.terminal_appearance(), color_schemes_->schemes(), this);
    connect(color_schemes_, &CColorSchemeDlg::schemes_changed, appearance_,
            &CTerminalAppearanceDlg::refresh_schemes);

    auto add = [this](COptDialog* page, QTreeWidgetItem* parent) {
        auto* item = new QTreeWidgetItem(QStringList(page->title()));
        item->setData(0, page_role, pages_->addWidget(page));
        if (parent)
            parent->addChild(item);
        else
            tree_->addTopLevelItem(item);
        return item;
    };
    QTreeWidgetItem* common = add(common_, nullptr);
    add(default_sessions_, common);
    QTreeWidgetItem* terminal = add(terminal_, nullptr);
    QTreeWidgetItem* appearance = add(appearance_, terminal);
    add(ansi_colors_, appearance);
    add(color_schemes_, appearance);
    // The colour pages first: the appearance page lists the schemes.
    for (COptDialog* page : std::initializer_list<COptDialog*>{
             ansi_colors_, color_schemes_, common_, default_sessions_, terminal_, appearance_})
        page->read_options();
}

void COptionsDlg::show_page() {
    QTreeWidgetItem* item = tree_->currentItem();
    if (!item) return;
    caption_->setText(item->text(0));
    pages_->setCurrentIndex(item->data(0, page_role).toInt());
}

void COptionsDlg::show_item_of(const COptDialog* page) {
    const int index = pages_->indexOf(page);
    for (QTreeWidgetItemIterator it(tree_); *it; ++it)
        if ((*it)->data(0, page_role).toInt() == index) tree_->setCurrentItem(*it);
}

void COptionsDlg::set_message_boxes(ask_function ask, COptDialog::error_function report) {
    ansi_colors_->set_ask(ask);
    color_schemes_->set_ask(ask);
    for (int i = 0; i < pages_->count(); ++i)
        static_cast<COptDialog*>(pages_->widget(i))->set_error_reporter(report);
}

void COptionsDlg::accept() {
    const std::initializer_list<COptDialog*> order{ansi_colors_,      color_schemes_, common_,
                                                   default_sessions_, terminal_,      appearance_};
    for (COptDialog* page : order) {
        if (!page->validate_options()) {
            show_item_of(page);
            return;
        }
    }
    for (COptDialog* page : order) {
        if (!page->modified()) continue;
        page->write_options();
        written_ = true;
    }
    if (written_) store_.schedule_save();
    QDialog::accept();
}
