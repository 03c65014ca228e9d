#include "platform/platform.h"
#include "platform/shell_open.h"

namespace corvane {

std::optional<QString> SystemPlatform::open_folder(const std::filesystem::path& folder) {
    if (auto refusal = shell_open_folder(folder.wstring())) {
        return QString::fromStdWString(*refusal);
    }
    return std::nullopt;
}

} // namespace corvane
