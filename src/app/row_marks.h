#pragma once

#include "modchecks/mod_checks.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace corvane {

// How much a mark asks of the player: a note to read, or something to fix.
enum class MarkLevel { None, Note, Warning };

// What the list says of one mod: the sentence of each thing found, the weightiest
// deciding the icon.
struct RowMarks {
    MarkLevel level = MarkLevel::None;
    QStringList texts;

    void add(MarkLevel at, const QString& text);
};

// The marks of every mod of `results.set`, one per mod; with `conflicts`, those of
// the asset walk too.
std::vector<RowMarks> row_marks(const ModCheckResults& results,
                                const AssetConflicts* conflicts = nullptr);

// What the details pane adds for mod `id` below its marks: its load order, and the
// files it shares with which mods and who wins, at most `limit` of them.
QStringList priority_lines(const ModEntry& mod);
QStringList conflict_lines(const AssetConflicts& conflicts, const ModSet& set, std::size_t id,
                           std::size_t limit = 50);

} // namespace corvane
