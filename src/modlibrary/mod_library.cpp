#include "modlibrary/mod_library.h"

#include "modlibrary/folder_move.h"
#include "modlibrary/mod_folders.h"
#include "modlibrary/mod_scan.h"
#include "modlibrary/tree_removal.h"
#include "paths/path_text.h"

namespace corvane {

namespace fs = std::filesystem;

ModLibrary::ModLibrary(std::vector<ModLocation> locations) : locations_(std::move(locations)) {}

std::optional<QString> ModLibrary::create_folders(const fs::path& game_dir) const {
    return create_mod_folders(game_dir, locations_);
}

std::optional<QString> ModLibrary::refresh(const fs::path& game_dir) {
    listing_.clear();
    for (std::size_t location = 0; location < locations_.size(); ++location) {
        for (const bool enabled : {true, false}) {
            const ModLocation& row = locations_[location];
            const auto added = add_mods_to_tree(
                location, enabled,
                join_relative(game_dir, enabled ? row.enabled_folder : row.disabled_folder));
            if (const auto* failure = std::get_if<QString>(&added)) {
                return *failure;
            }
        }
    }
    return std::nullopt;
}

std::variant<int, QString> ModLibrary::add_mods_to_tree(std::size_t location, bool enabled,
                                                        const fs::path& folder) {
    const ModScan scan = scan_mod_folder(folder);
    if (scan.error) {
        return *scan.error;
    }
    listing_.add_folder(location, enabled, folder, scan.mods);
    return static_cast<int>(scan.mods.size());
}

std::variant<fs::path, SkippedMod>
ModLibrary::move_target(const SelectedMod& mod, const fs::path& game_dir, bool enable) const {
    const QString name = path_to_text(mod.path.filename());
    const ModLocation* location = find_location(locations_, mod.type);
    const QString already = enable ? QStringLiteral("Enabled") : QStringLiteral("Disabled");
    if (!location || mod.status == already) {
        return SkippedMod{name, SkipReason::AlreadyThere, {}};
    }
    const fs::path folder =
        join_relative(game_dir, enable ? location->enabled_folder : location->disabled_folder);
    const fs::path target = folder / mod.path.filename();
    if (path_exists(target)) {
        return SkippedMod{name, SkipReason::TargetTaken, folder};
    }
    return target;
}

MoveReport ModLibrary::move_mods(const std::vector<SelectedMod>& mods, const fs::path& game_dir,
                                 bool enable, const FailureHandler& on_failure) const {
    MoveReport report;
    for (const SelectedMod& mod : mods) {
        auto target = move_target(mod, game_dir, enable);
        if (auto* skipped = std::get_if<SkippedMod>(&target)) {
            report.skipped.push_back(std::move(*skipped));
            continue;
        }
        if (auto failure = move_mod_folder(mod.path, std::get<fs::path>(target))) {
            report.failed.push_back({path_to_text(mod.path.filename()), std::move(*failure)});
            if (on_failure) {
                on_failure(report.failed.back());
            }
            continue;
        }
        ++report.moved;
    }
    return report;
}

DeleteReport ModLibrary::delete_mods(const std::vector<SelectedMod>& mods,
                                     const FailureHandler& on_failure) const {
    DeleteReport report;
    for (const SelectedMod& mod : mods) {
        if (auto failure = remove_tree(mod.path)) {
            report.failed.push_back({mod.name, std::move(*failure)});
            if (on_failure) {
                on_failure(report.failed.back());
            }
            continue;
        }
        ++report.deleted;
    }
    return report;
}

} // namespace corvane
