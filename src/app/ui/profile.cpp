#include "profile.h"

#include <QCoreApplication>
#include <QSettings>

namespace profile {

void use_folder(const std::string& config_folder) {
    QCoreApplication::setOrganizationName(QStringLiteral("Vantrel"));
    QCoreApplication::setApplicationName(QStringLiteral("Vantrel"));
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                       QString::fromStdString(config_folder + "/profile"));
}

} // namespace profile
