#include "platform/platform.h"

#include "paths/path_text.h"

#include <QDir>
#include <QSysInfo>

namespace corvane {

OsFamily SystemPlatform::os_family() const {
    const QString kernel = QSysInfo::kernelType();
    if (kernel == QLatin1String("winnt")) {
        return OsFamily::Windows;
    }
    if (kernel == QLatin1String("darwin")) {
        return OsFamily::MacOS;
    }
    if (kernel == QLatin1String("linux")) {
        return OsFamily::Linux;
    }
    return OsFamily::Other;
}

std::filesystem::path SystemPlatform::home_folder() const {
    return path_from_text(QDir::homePath());
}

} // namespace corvane
