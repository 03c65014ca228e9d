#include "paths/fs_error.h"

#include "paths/path_text.h"
#include "paths/system_words.h"

#include <QStringList>

namespace corvane {

namespace fs = std::filesystem;

namespace {

QString system_message(const std::error_code& error) {
    if (const auto words = system_words(error)) {
        return QString::fromStdWString(*words);
    }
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

namespace {

using Kind = fileops::WorkLeftover::Kind;

QString what_it_is(const fileops::WorkLeftover& leftover) {
    const QString name = path_to_text(leftover.source.filename());
    switch (leftover.kind) {
    case Kind::unfinished_copy:
        return QStringLiteral("An unfinished copy of %1, made by a move to %2")
            .arg(name, display_path(leftover.target));
    case Kind::complete_copy:
        return QStringLiteral("A complete copy of %1, made by a move to %2")
            .arg(name, display_path(leftover.target));
    case Kind::original_set_aside:
        return QStringLiteral("The whole original of %1, set aside by a move to %2")
            .arg(name, display_path(leftover.target));
    case Kind::original_taken_apart:
        return QStringLiteral("What is left of the original of %1, taken apart by a move to %2")
            .arg(name, display_path(leftover.target));
    case Kind::original_of_deletion:
        return QStringLiteral("What is left of %1, which was being deleted").arg(name);
    case Kind::unfinished_install:
        return unfinished_install_words(leftover.folder);
    case Kind::clean_up_cut_short:
        return QStringLiteral("What an interrupted clean-up had not yet removed");
    case Kind::unknown:
        break;
    }
    return QStringLiteral("Something Corvane cannot tell is its own; Clean Up leaves it alone");
}

// Where the whole mod is, for what a move left.
QString where_the_mod_is(const fileops::WorkLeftover& leftover) {
    if (leftover.whole_at.empty()) {
        return QStringLiteral("; no whole copy of it is left in a mod folder");
    }
    if (leftover.whole_at != leftover.folder) {
        return QStringLiteral("; the whole mod is at %1").arg(display_path(leftover.whole_at));
    }
    const fs::path& back =
        leftover.kind == Kind::original_set_aside ? leftover.source : leftover.target;
    return QStringLiteral("; it is the only whole copy, which Clean Up puts back at %1")
        .arg(display_path(back));
}

} // namespace

QString describe_leftover(const fileops::WorkLeftover& leftover) {
    switch (leftover.kind) {
    case Kind::unfinished_copy:
    case Kind::complete_copy:
    case Kind::original_set_aside:
    case Kind::original_taken_apart:
        return what_it_is(leftover) + where_the_mod_is(leftover);
    default:
        return what_it_is(leftover);
    }
}

QString unfinished_install_words(const fs::path& folder) {
    return QStringLiteral("An unfinished install in %1").arg(display_path(folder.parent_path()));
}

QString kept_words(const QString& what, const fs::path& path) {
    return QStringLiteral("Left as it is: %1 (%2)").arg(what, display_path(path));
}

QString list_failures(const fileops::FileFailures& failures) {
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(failures.size()));
    for (const fileops::FileFailure& failure : failures) {
        lines << describe_failure(failure);
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace corvane
