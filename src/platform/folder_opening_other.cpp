#include "paths/path_text.h"
#include "platform/platform.h"

namespace corvane {

// Systems without a shell action open folders through the desktop's opener, chosen
// by the family the platform reports.
std::optional<QString> SystemPlatform::open_folder(const std::filesystem::path& folder) {
    const QString opener =
        os_family() == OsFamily::MacOS ? QStringLiteral("open") : QStringLiteral("xdg-open");
    return start_program(opener, {path_to_text(folder)});
}

} // namespace corvane
