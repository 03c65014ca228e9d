#include "paths/fs_error.h"

#include "paths/path_text.h"

#include <QStringList>

namespace corvane {

namespace {

constexpr qsizetype kFailuresShown = 10;

QString system_message(const std::error_code& error) {
#ifdef Q_OS_WIN
    // Win32 error numbers, worded by the system in the user's language.
    if (error.category() == std::system_category()) {
        return qt_error_string(error.value());
    }
#endif
    return QString::fromLocal8Bit(error.message());
}

} // namespace

QString describe_error(const std::error_code& error, const std::filesystem::path& path) {
    return system_message(error) + QStringLiteral(": ") + display_path(path);
}

QString describe_errno(int error_number, const std::filesystem::path& path) {
    return describe_error(std::error_code(error_number, std::generic_category()), path);
}

QString describe_failure(const fileops::FileFailure& failure) {
    if (failure.error == fileops::FileErrc::link_refused) {
        return QStringLiteral("Refusing to delete a symbolic link: ") + display_path(failure.path);
    }
    if (failure.error == fileops::FileErrc::mount_point) {
        return QStringLiteral("%1 is a mount point; it was left alone")
            .arg(display_path(failure.path));
    }
    return describe_error(failure.error, failure.path);
}

QString list_failures(const fileops::FileFailures& failures) {
    QStringList shown;
    for (const fileops::FileFailure& failure : failures) {
        if (shown.size() == kFailuresShown) {
            shown << QStringLiteral("...and %1 more").arg(failures.size() - kFailuresShown);
            break;
        }
        shown << describe_failure(failure);
    }
    return shown.join(QLatin1Char('\n'));
}

} // namespace corvane
