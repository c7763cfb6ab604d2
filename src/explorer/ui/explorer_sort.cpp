#include "explorer_sort.h"

#include <QString>
#include <algorithm>

namespace {

template <class T> int three_way(const T& a, const T& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

// Folders first, then the names without regard to case.
int compare_names(const sftp_entry& a, const sftp_entry& b) {
    if (a.is_folder() != b.is_folder()) return a.is_folder() ? -1 : 1;
    return QString::compare(QString::fromStdString(a.name), QString::fromStdString(b.name),
                            Qt::CaseInsensitive);
}

} // namespace

// Sizes compare as whole numbers, so files beyond 4 GiB sort by their real size.
int compare_entries(const sftp_entry& a, const sftp_entry& b, int column) {
    switch (column) {
    case column_name: return compare_names(a, b);
    case column_right: return a.permissions.compare(b.permissions);
    case column_owner: return a.owner.compare(b.owner);
    case column_group: return a.group.compare(b.group);
    case column_size: return three_way(a.size, b.size);
    case column_modify_time: return three_way(a.modify_time, b.modify_time);
    default: return 0;
    }
}

void insert_sorted(std::vector<sftp_entry>& entries, sftp_entry entry, explorer_order order) {
    const auto after = std::find_if(entries.begin(), entries.end(), [&](const sftp_entry& other) {
        const int difference = compare_entries(other, entry, order.column);
        return order.ascending ? difference > 0 : difference < 0;
    });
    entries.insert(after, std::move(entry));
}
