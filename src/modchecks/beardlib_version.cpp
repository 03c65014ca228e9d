#include "modchecks/beardlib_version.h"

#include <QStringList>
#include <cmath>
#include <vector>

namespace corvane {

namespace {

struct VersionParts {
    std::vector<double> numbers;
    bool has_stage = false;
    int stage = 4; // a full release
    double stage_number = 0;
};

// Lua's tostring of a number rounded to four decimals.
QString rounded_number_text(const QString& text) {
    bool ok = false;
    const double number = text.trimmed().toDouble(&ok);
    if (!ok) {
        return text;
    }
    const double rounded = std::round(number * 10000.0) / 10000.0;
    return QString::number(rounded, 'g', 14);
}

int stage_of(const QString& name) {
    if (name == QLatin1String("alpha")) {
        return 1;
    }
    if (name == QLatin1String("beta")) {
        return 2;
    }
    return name == QLatin1String("rc") ? 3 : 4;
}

VersionParts parts_of(const QString& version) {
    QString text = rounded_number_text(version);
    if (text.startsWith(QLatin1Char('v')) || text.startsWith(QLatin1Char('r'))) {
        text.remove(0, 1);
    }
    if (text.startsWith(QLatin1Char('.'))) {
        text.prepend(QLatin1Char('0'));
    }
    const QStringList halves = text.split(QLatin1Char('-'));
    VersionParts parts;
    // Parts that are not numbers are left out, as BeardLib's table of them does.
    for (const QString& part : halves[0].split(QLatin1Char('.'))) {
        bool ok = false;
        const double number = part.toDouble(&ok);
        if (ok) {
            parts.numbers.push_back(number);
        }
    }
    if (halves.size() > 1) {
        const QStringList stage = halves[1].split(QLatin1Char('.'));
        parts.has_stage = true;
        parts.stage = stage_of(stage[0]);
        parts.stage_number = stage.size() > 1 ? stage[1].toDouble() : 0;
    }
    return parts;
}

int sign(double difference) { return difference < 0 ? -1 : (difference > 0 ? 1 : 0); }

} // namespace

int compare_beardlib_versions(const QString& a, const QString& b) {
    const VersionParts left = parts_of(a);
    const VersionParts right = parts_of(b);
    const std::size_t count = std::max(left.numbers.size(), right.numbers.size());
    for (std::size_t i = 0; i < count; ++i) {
        const double x = i < left.numbers.size() ? left.numbers[i] : 0;
        const double y = i < right.numbers.size() ? right.numbers[i] : 0;
        if (x != y) {
            return sign(x - y);
        }
    }
    if (left.has_stage || right.has_stage) {
        if (left.stage != right.stage) {
            return sign(left.stage - right.stage);
        }
        return sign(left.stage_number - right.stage_number);
    }
    return 0;
}

} // namespace corvane
