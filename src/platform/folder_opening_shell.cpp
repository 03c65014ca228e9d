#include "platform/platform.h"
#include "platform/shell_open.h"

namespace corvane {

std::optional<QString> SystemPlatform::open_folder(const std::filesystem::path& folder) {
    if (auto refusal = shell_open_folder(folder.wstring())) {
        return QString::fromStdWString(*refusal);
    }
    return std::nullopt;
}

// The shell's open action on a web address starts the default browser.
std::optional<QString> SystemPlatform::open_link(const QString& url) {
    if (auto refusal = shell_open_folder(url.toStdWString())) {
        return QString::fromStdWString(*refusal);
    }
    return std::nullopt;
}

} // namespace corvane
