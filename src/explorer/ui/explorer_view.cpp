#include "explorer_view.h"

#include "base/ui/ask.h"
#include "base/ui/command_ids.h"
#include "base/ui/string_table.h"
#include "file_modify_dlg.h"
#include "path_bar.h"
#include "platform/messages.h"
#include "remote_path.h"
#include "request_failure_text.h"
#include "session/protocol.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFileDialog>
#include <QHeaderView>
#include <QMenu>
#include <QMimeData>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// "New Folder" is a command of the list's own menu only.
constexpr int new_folder_command = 32834;
constexpr int column_widths[column_count] = {200, 120, 80, 80, 100, 200};
constexpr int column_titles[column_count] = {
    ids::explorer_column_name,  ids::explorer_column_right, ids::explorer_column_owner,
    ids::explorer_column_group, ids::explorer_column_size,  ids::explorer_column_modify_time};

QString time_text(std::uint32_t seconds) {
    const QDateTime time = QDateTime::fromSecsSinceEpoch(seconds);
    return time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

bool is_dot_name(const std::string& name) {
    return name == "." || name == "..";
}

} // namespace

CExplorerView::CExplorerView(const host_record& host, QWidget* parent)
    : CBaseView(std::make_unique<CExplorerDoc>(host), parent), path_bar_(new CPathBarEx(this)),
      list_(new QTreeWidget(this)) {
    list_->setAccessibleName(QString::fromStdString(host.name));
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->setContextMenuPolicy(Qt::CustomContextMenu);
    list_->setAcceptDrops(false); // drops go to the view, which uploads them
    list_->setColumnCount(column_count);
    for (int column = 0; column < column_count; ++column)
        list_->setColumnWidth(column, column_widths[column]);
    retranslate();
    QHeaderView* header = list_->header();
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    header->setSortIndicator(order_.column, Qt::AscendingOrder);
    setAcceptDrops(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(path_bar_);
    layout->addWidget(list_);
    // Del deletes only while the list has the focus: in the path bar it edits the text.
    auto* del = new QAction(list_);
    del->setShortcut(QKeySequence::Delete);
    del->setShortcutContext(Qt::WidgetShortcut);
    list_->addAction(del);
    connect(del, &QAction::triggered, this, &CExplorerView::remove);
    connect(header, &QHeaderView::sectionClicked, this, &CExplorerView::sort_by);
    connect(list_, &QTreeWidget::itemDoubleClicked, this, &CExplorerView::enter_selected);
    connect(list_, &QWidget::customContextMenuRequested, this, &CExplorerView::show_menu);
    connect(path_bar_, &CPathBarEx::list_requested, this, &CExplorerView::list_folder);
}

void CExplorerView::retranslate() {
    QStringList titles;
    for (const int title : column_titles)
        titles << tr_id(title);
    list_->setHeaderLabels(titles);
}

void CExplorerView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    CBaseView::changeEvent(event);
}

// The transport's worker reads the slot, so it has to end first.
CExplorerView::~CExplorerView() {
    release_transport();
}

void CExplorerView::refresh() {
    list_folder(current_path_);
}

// Without a connection the transport is started; its first listing follows
// when the server is ready. The ready message comes while the transport is
// still connecting, so a request is taken whenever one runs: the worker
// carries it out once connected.
void CExplorerView::list_folder(const std::string& path) {
    protocol* transport = this->transport();
    if (transport && transport->state() != state_closed)
        submitted(submit_list(*transport, path));
    else
        start();
}

void CExplorerView::download() {
    std::vector<std::string> paths = selected_paths();
    protocol* transport = this->transport();
    if (paths.empty() || !transport) return;
    const QString folder =
        QFileDialog::getExistingDirectory(this, tr_id(ids::explorer_download_to));
    if (folder.isEmpty()) return;
    submitted(submit_download(*transport, std::move(paths), folder.toStdString()));
}

void CExplorerView::upload() {
    const QStringList files = QFileDialog::getOpenFileNames(this);
    std::vector<std::filesystem::path> paths;
    for (const QString& file : files)
        paths.emplace_back(file.toStdString());
    upload_paths(std::move(paths));
}

void CExplorerView::upload_paths(std::vector<std::filesystem::path> paths) {
    protocol* transport = this->transport();
    if (paths.empty() || !transport) return;
    submitted(submit_upload(*transport, std::move(paths), current_path_));
}

void CExplorerView::new_folder() {
    protocol* transport = this->transport();
    if (!transport) return;
    CFileMoidfyDlg dialog(CFileMoidfyDlg::mode::create, QString(), 0, this);
    if (dialog.exec() != QDialog::Accepted) return;
    if (dialog.name().isEmpty()) {
        message_box(this, QMessageBox::Critical, tr_id(ids::caption_error),
                    tr_id(ids::explorer_empty_name));
        return;
    }
    submitted(submit_new_folder(*transport, join_remote(current_path_, dialog.name().toStdString()),
                                dialog.bits()));
}

void CExplorerView::modify() {
    const std::vector<const sftp_entry*> chosen = selection();
    protocol* transport = this->transport();
    if (chosen.empty() || !transport) return;
    const sftp_entry& entry = *chosen.front();
    const int bits = permission_bits(entry.permissions);
    CFileMoidfyDlg dialog(CFileMoidfyDlg::mode::edit, QString::fromStdString(entry.name), bits,
                          this);
    if (dialog.exec() != QDialog::Accepted) return;
    submitted(submit_modify(*transport, join_remote(current_path_, entry.name),
                            join_remote(current_path_, dialog.name().toStdString()),
                            dialog.bits() == bits ? -1 : dialog.bits()));
}

void CExplorerView::remove() {
    std::vector<std::string> paths = selected_paths();
    protocol* transport = this->transport();
    if (paths.empty() || !transport) return;
    if (message_box(this, QMessageBox::Question, tr_id(ids::caption_confirm),
                    tr_id(ids::explorer_confirm_delete),
                    QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    submitted(submit_delete(*transport, std::move(paths)));
}

bool CExplorerView::has_selection() const {
    return !list_->selectedItems().isEmpty();
}

void CExplorerView::submitted(int result) {
    if (result == 1) setCursor(Qt::WaitCursor);
}

std::intptr_t CExplorerView::on_view_message(unsigned msg, std::uintptr_t, std::intptr_t lparam) {
    if (msg == WM_SFTP_READY) sftp_ready(reinterpret_cast<const char*>(lparam));
    if (msg == WM_REQUEST_DONE) finish_request();
    return 0;
}

// A server whose "pwd" said nothing starts at the root.
void CExplorerView::sftp_ready(const char* folder) {
    const std::string home = folder && *folder ? folder : "/";
    const std::string start = host().start_folder.empty() ? home : host().start_folder;
    path_bar_->set_home(home);
    current_path_ = start;
    path_bar_->show_path(start);
    refresh();
}

void CExplorerView::finish_request() {
    protocol* transport = this->transport();
    if (!transport) return;
    request_slot& slot = transport->request();
    int code, result;
    std::string message;
    std::unique_ptr<request_listing> listing;
    {
        std::lock_guard lock(slot.lock);
        if (slot.status != request_done) return;
        code = slot.code;
        result = slot.result;
        message = slot.message;
        listing = std::move(slot.listing);
    }
    transport->collect_request();
    unsetCursor();
    const bool reported = code == request_list || code == request_delete ||
                          code == request_modify || code == request_new_folder;
    if (reported && !result) {
        message_box(this, QMessageBox::Critical, tr_id(ids::caption_error),
                    request_failure_text(code, message));
    } else if (code == request_list) {
        if (const auto* shown = dynamic_cast<const sftp_listing*>(listing.get()))
            show_listing(*shown);
    } else if (reported || code == request_upload) {
        refresh();
    }
}

void CExplorerView::show_listing(const sftp_listing& listing) {
    entries_.clear();
    for (const sftp_entry& entry : listing.entries)
        insert_sorted(entries_, entry, order_);
    current_path_ = normalize_remote_path(listing.path);
    path_bar_->show_path(current_path_);
    fill_list();
}

void CExplorerView::fill_list() {
    list_->clear();
    QList<QTreeWidgetItem*> items;
    for (std::size_t row = 0; row < entries_.size(); ++row) {
        const sftp_entry& entry = entries_[row];
        auto* item = new QTreeWidgetItem(QStringList{
            QString::fromStdString(entry.name), QString::fromStdString(entry.permissions),
            QString::fromStdString(entry.owner), QString::fromStdString(entry.group),
            QString::number(entry.size), time_text(entry.modify_time)});
        item->setIcon(column_name, icons_.icon(entry));
        item->setData(column_name, Qt::UserRole, static_cast<qulonglong>(row));
        items.append(item);
    }
    list_->addTopLevelItems(items);
}

// The same column again turns the order round; the list is then fetched again.
void CExplorerView::sort_by(int column) {
    if (column == order_.column)
        order_.ascending = !order_.ascending;
    else
        order_ = {column, true};
    list_->header()->setSortIndicator(order_.column,
                                      order_.ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    std::vector<sftp_entry> shown = std::move(entries_);
    entries_.clear();
    for (sftp_entry& entry : shown)
        insert_sorted(entries_, std::move(entry), order_);
    fill_list();
    refresh();
}

// A file's name is listed too: the server's refusal then shows as an error.
void CExplorerView::enter_selected() {
    const QList<QTreeWidgetItem*> items = list_->selectedItems();
    if (items.isEmpty()) return;
    const std::string name = items.front()->text(column_name).toStdString();
    list_folder(enter_entry(normalize_remote_path(path_bar_->path()), name));
}

void CExplorerView::show_menu(const QPoint& at) {
    QMenu menu(this);
    const bool selected = has_selection();
    const auto add = [&](int id, bool enabled, void (CExplorerView::*act)()) {
        QAction* action = menu.addAction(tr_id(ids::menu_text(id)), this, act);
        action->setEnabled(enabled);
    };
    add(ID_EXPLORER_REFRESH, !selected, &CExplorerView::refresh);
    menu.addSeparator();
    add(ID_EXPLORER_DOWNLOAD, selected, &CExplorerView::download);
    add(ID_EXPLORER_UPLOAD, true, &CExplorerView::upload);
    menu.addSeparator();
    add(new_folder_command, true, &CExplorerView::new_folder);
    add(ID_EXPLORER_MODIFY, selected, &CExplorerView::modify);
    add(ID_EXPLORER_DELETE, selected, &CExplorerView::remove);
    menu.exec(list_->viewport()->mapToGlobal(at));
}

std::vector<const sftp_entry*> CExplorerView::selection() const {
    std::vector<const sftp_entry*> chosen;
    for (const QTreeWidgetItem* item : list_->selectedItems()) {
        const auto row = item->data(column_name, Qt::UserRole).toULongLong();
        if (row < entries_.size() && !is_dot_name(entries_[row].name))
            chosen.push_back(&entries_[row]);
    }
    return chosen;
}

std::vector<std::string> CExplorerView::selected_paths() const {
    std::vector<std::string> paths;
    for (const sftp_entry* entry : selection())
        paths.push_back(join_remote(current_path_, entry->name) + (entry->is_folder() ? "/" : ""));
    return paths;
}

void CExplorerView::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void CExplorerView::dropEvent(QDropEvent* event) {
    std::vector<std::filesystem::path> paths;
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile()) paths.emplace_back(url.toLocalFile().toStdString());
    upload_paths(std::move(paths));
    event->acceptProposedAction();
}
