#include "platform/platform.h"

namespace corvane {

// Only Windows has a shell open action; elsewhere folders open through a program.
std::optional<QString> SystemPlatform::shell_open(const std::filesystem::path&) {
    return QStringLiteral("The Windows shell is not available on this system.");
}

} // namespace corvane
