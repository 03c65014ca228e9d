#include "app/skip_report.h"

#include "paths/path_text.h"

#include <QStringList>

namespace corvane {

namespace {

QString reason_text(const SkippedMod& mod, bool enable) {
    switch (mod.reason) {
    case SkipReason::AlreadyThere:
        return enable ? QStringLiteral("already enabled") : QStringLiteral("already disabled");
    case SkipReason::TargetTaken:
        return QStringLiteral("a folder of that name already exists in %1")
            .arg(display_path(mod.target_folder));
    case SkipReason::KeptByUser:
        return QStringLiteral("kept, as you answered");
    }
    return {};
}

} // namespace

QString skip_report(const std::vector<SkippedMod>& skipped, bool enable) {
    if (skipped.empty()) {
        return {};
    }
    QStringList lines{QStringLiteral("Skipped:")};
    for (const SkippedMod& mod : skipped) {
        lines << QStringLiteral("%1: %2").arg(mod.name, reason_text(mod, enable));
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace corvane
