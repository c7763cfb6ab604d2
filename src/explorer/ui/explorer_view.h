#pragma once
// A session tab that shows the remote file system of an SSH2 host: the
// path bar above the list of the current remote folder. Every remote
// operation goes through the session worker's request slot, one at a time;
// while one is pending the view shows the wait cursor and drops new ones.

#include "entry_icons.h"
#include "explorer_sort.h"
#include "session/ui/base_view.h"

#include <string>
#include <vector>

class CPathBarEx;
class QTreeWidget;

// The document of an explorer tab: the host record it was opened from.
class CExplorerDoc final : public CBaseDoc {
  public:
    using CBaseDoc::CBaseDoc;
};

class CExplorerView : public CBaseView {
    Q_OBJECT
  public:
    explicit CExplorerView(const host_record& host, QWidget* parent = nullptr);
    ~CExplorerView() override;

    // The commands of the context menu and the Edit menu.
    void refresh();
    void download();
    void upload();
    void new_folder();
    void modify();
    void remove();
    bool has_selection() const;

    // Shows a listing of `listing.path` in the current order.
    void show_listing(const sftp_listing& listing);
    // A click on the header of `column`.
    void sort_by(int column);

    const std::vector<sftp_entry>& entries() const { return entries_; }
    const std::string& current_path() const { return current_path_; }
    explorer_order order() const { return order_; }
    QTreeWidget& list() { return *list_; }
    CPathBarEx& path_bar() { return *path_bar_; }

  protected:
    std::intptr_t on_view_message(unsigned msg, std::uintptr_t wparam,
                                  std::intptr_t lparam) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void retranslate();
    void list_folder(const std::string& path);
    void sftp_ready(const char* folder);
    void finish_request();
    // Shows the wait cursor when the request slot took the request (1).
    void submitted(int result);
    void fill_list();
    void enter_selected();
    void show_menu(const QPoint& at);
    void upload_paths(std::vector<std::filesystem::path> paths);
    // The selected entries other than "." and ".."; the first one first.
    std::vector<const sftp_entry*> selection() const;
    std::vector<std::string> selected_paths() const;

    CPathBarEx* path_bar_;
    QTreeWidget* list_;
    entry_icons icons_;
    std::vector<sftp_entry> entries_; // in the order shown
    explorer_order order_;
    std::string current_path_;
};
