#pragma once
// Why an explorer request failed, in the user's language. The worker words
// its failures in English, "<what> <path> (<code>)"; the path and the code
// are read from there into the matching text of the table.

#include <QString>
#include <string>

// `message` as the worker wrote it when it is not a failure of `code` in
// the worker's words.
QString request_failure_text(int code, const std::string& message);
