#include "modlibrary/interrupted_work.h"

#include "fileops/work_folders.h"
#include "fileops/work_recovery.h"
#include "paths/fs_error.h"
#include "paths/path_text.h"

#include <algorithm>

namespace corvane {

namespace fs = std::filesystem;

namespace {

// Where work folders may be: beside each mod folder and inside it.
std::vector<fs::path> work_folders(const fs::path& game_dir,
                                   const std::vector<ModLocation>& locations) {
    std::vector<fs::path> folders;
    const auto add = [&](const fs::path& folder) {
        if (std::find(folders.begin(), folders.end(), folder) == folders.end()) {
            folders.push_back(folder);
        }
    };
    for (const ModLocation& location : locations) {
        for (const QString& relative : {location.enabled_folder, location.disabled_folder}) {
            const fs::path folder = join_relative(game_dir, relative);
            add(folder.parent_path() / fileops::kWorkFolderName);
            add(folder / fileops::kWorkFolderName);
        }
    }
    return folders;
}

} // namespace

void add_unfinished_installs(const std::vector<fs::path>& work_entries, InterruptedWork& work) {
    const fs::path::string_type prefix = fs::path(fileops::kInstallFolderPrefix).native();
    for (const fs::path& entry : work_entries) {
        if (entry.filename().native().starts_with(prefix)) {
            work.leftovers.push_back({QStringLiteral("An unfinished install in %1")
                                          .arg(display_path(entry.parent_path())),
                                      entry});
        }
    }
}

InterruptedWork recover_interrupted_work(const fs::path& game_dir,
                                         const std::vector<ModLocation>& locations) {
    const fileops::WorkRecovery recovery = fileops::recover_work(work_folders(game_dir, locations));
    InterruptedWork work;
    work.finished = static_cast<int>(recovery.finished.size());
    work.restored = static_cast<int>(recovery.restored.size());
    for (const fileops::WorkLeftover& leftover : recovery.leftovers) {
        work.leftovers.push_back({describe_leftover(leftover), leftover.folder});
    }
    for (const fileops::FileFailure& failure : recovery.failures) {
        work.failures << describe_failure(failure);
    }
    return work;
}

QStringList clean_up_leftovers(const std::vector<WorkLeftover>& leftovers) {
    QStringList failures;
    for (const WorkLeftover& leftover : leftovers) {
        const fileops::FileFailures left = fileops::clean_up_work(leftover.folder);
        if (!left.empty()) {
            failures << list_failures(left);
        }
    }
    return failures;
}

} // namespace corvane
