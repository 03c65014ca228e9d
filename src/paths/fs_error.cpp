#include "paths/fs_error.h"

#include "paths/path_text.h"
#include "paths/system_words.h"

#include <QStringList>

namespace corvane {

namespace fs = std::filesystem;

namespace {

constexpr qsizetype kFailuresShown = 10;

QString system_message(const std::error_code& error) {
    if (const auto words = system_words(error)) {
        return QString::fromStdWString(*words);
    }
    return QString::fromLocal8Bit(error.message());
}

QString name_of(const fileops::WorkLeftover& leftover) {
    return path_to_text(leftover.source.filename());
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

std::optional<QString> describe_move(const fileops::FolderMove& move, const fs::path& source,
                                     const fs::path& target) {
    switch (move.outcome) {
    case fileops::MoveOutcome::moved:
        return std::nullopt;
    case fileops::MoveOutcome::not_moved:
        if (!move.copied) {
            return list_failures(move.failures);
        } else {
            QString message =
                QStringLiteral("Could not copy the mod to %1; nothing was moved.\n\n%2")
                    .arg(display_path(target), list_failures(move.failures));
            if (!move.left_at_target.empty()) {
                message += QStringLiteral("\n\nThe partial copy could not be removed: %1")
                               .arg(list_failures(move.left_at_target));
            }
            return message;
        }
    case fileops::MoveOutcome::copied_source_remains:
        return QStringLiteral("The mod was copied to %1, but the original could not be removed "
                              "completely: %2\n\nWhat could not be removed remains at %3.")
            .arg(display_path(target), list_failures(move.failures),
                 display_path(move.remains_at.empty() ? source : move.remains_at));
    }
    return std::nullopt;
}

QString describe_leftover(const fileops::WorkLeftover& leftover) {
    using Kind = fileops::WorkLeftover::Kind;
    switch (leftover.kind) {
    case Kind::unfinished_copy:
        return QStringLiteral("An unfinished copy of %1, which is whole at %2")
            .arg(name_of(leftover), display_path(leftover.source));
    case Kind::copy_beside_source:
        return QStringLiteral("A copy of %1, which is whole at %2")
            .arg(name_of(leftover), display_path(leftover.source));
    case Kind::copy_not_placed:
        return QStringLiteral("A complete copy of %1 that could not be put at %2")
            .arg(name_of(leftover), display_path(leftover.target));
    case Kind::original_after_move:
        return QStringLiteral("What is left of %1 after it moved to %2")
            .arg(name_of(leftover), display_path(leftover.target));
    case Kind::original_of_deletion:
        return QStringLiteral("What is left of %1, which was being deleted").arg(name_of(leftover));
    case Kind::unknown:
        break;
    }
    return QStringLiteral("Something left by interrupted work");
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
