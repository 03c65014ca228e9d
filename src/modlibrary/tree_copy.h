#pragma once

#include <QString>
#include <QStringList>
#include <filesystem>

namespace corvane {

struct TreeCopy {
    // Whether the copy made the target folder, and so whether there is anything of
    // this copy to take back.
    bool target_created = false;
    // Every entry that could not be copied, each with the system's message and path.
    QStringList failures;
};

// Copies the folder `source` to the new folder `target`, creating missing parents
// of `target` but never replacing anything at `target`. Keeps permission bits
// (whatever the umask) and modification times, folders after their contents; copies
// symbolic links as links, dangling ones too; copies file data inside the kernel.
// Goes on past entries that fail and reports them all.
TreeCopy copy_tree(const std::filesystem::path& source, const std::filesystem::path& target);

} // namespace corvane
