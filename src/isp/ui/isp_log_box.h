#pragma once
// The programmer's log: read-only lines "[milliseconds] text", each in the
// colour of its kind, time-stamped from the box's creation; the newest line
// stays in view.

#include "isp/isp_log.h"

#include <QTextEdit>
#include <cstdint>

class CIspLogBox : public QTextEdit {
    Q_OBJECT
  public:
    explicit CIspLogBox(QWidget* parent = nullptr);

    void append_line(isp_colour colour, const QString& text);

  private:
    std::int64_t start_ms_;
};
