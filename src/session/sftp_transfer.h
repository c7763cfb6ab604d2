#pragma once
// Downloads and uploads of files and whole folder trees, with a size pass
// first, progress reports, pause and cancel through the main frame's
// progress dialog. A name that exists at the target gets a free name
// ("notes.txt (1)") for the first item only; everything below it keeps its
// name. A name the server sends is used only when it is a plain name (not
// "." or "..", no "/" or "\"), so nothing lands outside the chosen local
// folder. A file that did not arrive whole is removed again, also when the
// user cancelled it. Both return 1: single failures are shown in the
// dialog, they do not end the transfer.

#include "sftp_request.h"

#include <libssh2.h>
#include <libssh2_sftp.h>

class message_target;

int download(LIBSSH2_SFTP* sftp, const download_argument& argument, message_target* frame);
int upload(LIBSSH2_SFTP* sftp, const upload_argument& argument, message_target* frame);
