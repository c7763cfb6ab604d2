#pragma once
// A recorded capture as a terminal view paints it and as xterm paints it,
// side by side: both at the size the recordings are made at (80 x 25), in
// the view's font and colours, so that what differs is the drawing alone.
// Needs an X display with xterm on the PATH.

#include "session/host_record.h"

#include <QImage>
#include <QString>

class file_logger;

// The picture for docs/, in an 8-bit palette. `host` has its colours
// resolved; its echo file is replaced by `capture`. A null image, after a
// message on standard error, when either side failed.
QImage beside_xterm(host_record host, file_logger& logger, const QString& capture);
