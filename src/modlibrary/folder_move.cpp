#include "modlibrary/folder_move.h"

#include "modlibrary/copy_refusal.h"
#include "modlibrary/no_replace_rename.h"
#include "modlibrary/tree_copy.h"
#include "modlibrary/tree_removal.h"
#include "paths/fs_error.h"
#include "paths/path_text.h"

namespace corvane {

namespace fs = std::filesystem;

namespace {

constexpr int kFailuresShown = 10;

QString list_failures(const QStringList& failures) {
    QStringList shown = failures.mid(0, kFailuresShown);
    if (failures.size() > kFailuresShown) {
        shown << QStringLiteral("...and %1 more").arg(failures.size() - kFailuresShown);
    }
    return shown.join(QLatin1Char('\n'));
}

// A link moves as an equal link; its missing parent is not created.
std::optional<QString> move_link(const fs::path& source, const fs::path& target) {
    std::error_code error;
    const fs::path link_target = fs::read_symlink(source, error);
    if (error) {
        return describe_error(error, source);
    }
    fs::create_directory_symlink(link_target, target, error);
    if (error) {
        return describe_error(error, target);
    }
    fs::remove(source, error);
    if (error) {
        std::error_code ignored;
        fs::remove(target, ignored); // keep the mod in one place only
        return describe_error(error, source);
    }
    return std::nullopt;
}

std::optional<QString> copy_then_remove(const fs::path& source, const fs::path& target) {
    if (auto refusal = copy_refusal(source)) {
        return refusal;
    }
    const TreeCopy copy = copy_tree(source, target);
    if (!copy.failures.isEmpty()) {
        QString message = QStringLiteral("Could not copy the mod to %1; nothing was moved.\n\n%2")
                              .arg(display_path(target), list_failures(copy.failures));
        if (copy.target_created) {
            if (auto left = remove_tree(target, ReadOnlyFolders::MakeWritable)) {
                message +=
                    QStringLiteral("\n\nThe partial copy could not be removed: %1").arg(*left);
            }
        }
        return message;
    }
    if (auto failure = remove_tree(source, ReadOnlyFolders::MakeWritable)) {
        return QStringLiteral("The mod was copied to %1, but the original could not be removed "
                              "completely: %2\n\nWhat could not be removed remains at %3.")
            .arg(display_path(target), *failure, display_path(source));
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> move_mod_folder(const fs::path& source, const fs::path& target,
                                       const RenameFunction& rename) {
    if (!rename(source, target)) {
        return std::nullopt;
    }
    std::error_code error;
    const fs::file_status status = fs::symlink_status(source, error);
    if (error) {
        return describe_error(error, source);
    }
    if (fs::is_symlink(status)) {
        return move_link(source, target);
    }
    return copy_then_remove(source, target);
}

std::optional<QString> move_mod_folder(const fs::path& source, const fs::path& target) {
    return move_mod_folder(source, target, rename_no_replace);
}

} // namespace corvane
