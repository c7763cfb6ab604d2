#pragma once
// A new host starts from the terminal appearance options: their console
// type, colour scheme and cursor, with the scheme's colours resolved.

#include "session/host_record.h"

class param_store;

host_record new_host_record(const param_store& store);
