#pragma once
// The text of a programmer's log line in the user-interface language.

#include "isp/isp_log.h"

#include <QString>

QString isp_log_text(const isp_log_line& line);
