#pragma once
// The text of a programmer's log line in the user-interface language.

#include "isp/isp_log.h"

#include <QString>

QString isp_log_text(const isp_log_line& line);

// `text` followed by the system's `reason`, which stays in the system's own
// words; `text` alone when there is none.
QString with_reason(const QString& text, const QString& reason);
