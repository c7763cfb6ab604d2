#include "request_failure_text.h"

#include "base/ui/string_table.h"
#include "session/sftp_request.h"

#include <QRegularExpression>

namespace {

// The worker's words before the path (or before the code, for a listing).
struct worded_failure {
    int code;
    const char* words;
    int id;
};

constexpr worded_failure failures[] = {
    {request_list, "Failed to list the folder", ids::sftp_list_failed},
    {request_delete, "Failed delete", ids::sftp_delete_failed},
    {request_modify, "Failed rename", ids::sftp_rename_failed},
    {request_new_folder, "Failed mkdir", ids::sftp_mkdir_failed},
};

} // namespace

QString request_failure_text(int code, const std::string& message) {
    const QString worded = QString::fromStdString(message);
    for (const worded_failure& failure : failures) {
        if (failure.code != code) continue;
        const bool listing = code == request_list;
        const QRegularExpression shape(
            QStringLiteral("^%1%2 \\((-?\\d+)\\)$")
                .arg(QRegularExpression::escape(QString::fromLatin1(failure.words)),
                     listing ? QString() : QStringLiteral(" (.+)")));
        const QRegularExpressionMatch match = shape.match(worded);
        if (!match.hasMatch()) break;
        if (listing) return tr_format(failure.id, match.captured(1).toUInt());
        return tr_format(failure.id, match.captured(1).toUtf8().constData(),
                         match.captured(2).toInt());
    }
    return worded;
}
