#include "paths/path_text.h"
#include "platform/platform.h"

namespace corvane {

// Systems without a shell action open folders through the desktop's opener, chosen
// by the family the platform reports.
namespace {

// The desktop's opener takes folders and web addresses alike.
std::optional<QString> open_with_opener(SystemPlatform& platform, const QString& target) {
    const QString opener = platform.os_family() == OsFamily::MacOS ? QStringLiteral("open")
                                                                   : QStringLiteral("xdg-open");
    return platform.start_program(opener, {target});
}

} // namespace

std::optional<QString> SystemPlatform::open_folder(const std::filesystem::path& folder) {
    return open_with_opener(*this, path_to_text(folder));
}

std::optional<QString> SystemPlatform::open_link(const QString& url) {
    return open_with_opener(*this, url);
}

} // namespace corvane
