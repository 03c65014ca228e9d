#include "modlibrary/leftover_words.h"

#include "paths/path_text.h"

namespace corvane {

namespace fs = std::filesystem;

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

QString leftover_words(const fileops::WorkLeftover& leftover) {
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

} // namespace corvane
