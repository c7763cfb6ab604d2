#pragma once
// The order of the explorer's list: by one of its six columns, ascending
// or descending. Descending reverses the whole comparison, the rule that
// puts folders first included.

#include "session/sftp_request.h"

#include <vector>

enum explorer_column : int {
    column_name = 0,
    column_right,
    column_owner,
    column_group,
    column_size,
    column_modify_time,
    column_count,
};

struct explorer_order {
    int column = column_name;
    bool ascending = true;
};

// Negative, 0 or positive as `a` sorts before, with or after `b` ascending.
int compare_entries(const sftp_entry& a, const sftp_entry& b, int column);

// Inserts `entry` before the first entry that sorts after it, so entries
// that compare equal keep the order in which they arrived.
void insert_sorted(std::vector<sftp_entry>& entries, sftp_entry entry, explorer_order order);
