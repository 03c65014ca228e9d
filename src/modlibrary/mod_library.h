#pragma once

#include "fileops/work_progress.h"
#include "modlibrary/mod_listing.h"
#include "modlibrary/mod_locations.h"
#include "modlibrary/selected_mod.h"

#include <QString>
#include <filesystem>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

namespace corvane {

// Why a selected mod was left where it was.
enum class SkipReason {
    AlreadyThere, // already enabled (or disabled)
    TargetTaken,  // a folder or file of that name already exists in the target folder
    KeptByUser,   // the user chose to keep it where it is
};

struct SkippedMod {
    QString name;
    SkipReason reason;
    std::filesystem::path target_folder; // for TargetTaken: where the name is taken
};

struct FailedMod {
    QString name;
    QString error; // the operating system's message and the path concerned
};

struct MoveReport {
    int moved = 0;
    std::vector<SkippedMod> skipped;
    std::vector<FailedMod> failed;
    // The user stopped a copy: that mod stayed whole where it was, and the mods after
    // it were not touched.
    bool stopped = false;
};

struct DeleteReport {
    int deleted = 0;
    std::vector<FailedMod> failed;
};

// The mods of one game folder: lists the six mod folders, creates them, moves mods
// between the two folders of their type and deletes them. Everything it does is
// returned as a result; it never asks or tells the user anything.
class ModLibrary {
public:
    explicit ModLibrary(std::vector<ModLocation> locations = default_mod_locations());

    const std::vector<ModLocation>& mod_locations() const { return locations_; }
    const ModListing& listing() const { return listing_; }
    // Corvane's own work folders that the last refresh found inside the mod folders.
    const std::vector<std::filesystem::path>& work_entries() const { return work_entries_; }

    // Creates the enabled and then the disabled folder of every type, in table
    // order; stops at the first that cannot be created and returns why.
    std::optional<QString> create_folders(const std::filesystem::path& game_dir) const;

    // Lists the six folders of `game_dir`, one level deep, in table order, enabled
    // before disabled. A folder that cannot be listed ends the refresh: the mods
    // listed before it stay and the failure is returned.
    std::optional<QString> refresh(const std::filesystem::path& game_dir);
    void clear() {
        listing_.clear();
        work_entries_.clear();
    }
    // Appends the mods of one folder; returns how many, or why it could not be listed.
    std::variant<int, QString> add_mods_to_tree(ModType type, bool enabled,
                                                const std::filesystem::path& folder);

    // Where `mod` would move when enabled (or disabled) in `game_dir`, or why it
    // stays where it is. Nothing is moved.
    std::variant<std::filesystem::path, SkippedMod>
    move_target(const SelectedMod& mod, const std::filesystem::path& game_dir, bool enable) const;
    // Called with each failure as it happens, before the next mod is touched.
    using FailureHandler = std::function<void(const FailedMod&)>;

    // Moves each mod into its type's enabled (or disabled) folder of `game_dir`,
    // never over anything that is there; goes on past failures. With `progress`, a
    // move that has to copy tells it how large the mod is and how far the copy has
    // come, and stops when it asks to.
    MoveReport move_mods(const std::vector<SelectedMod>& mods,
                         const std::filesystem::path& game_dir, bool enable,
                         const FailureHandler& on_failure = {},
                         fileops::WorkProgress* progress = nullptr) const;
    // Removes each mod's folder by its stored path; goes on past failures. With
    // `progress`, each mod is measured first and every file removed is told; a
    // deletion never stops part-way.
    DeleteReport delete_mods(const std::vector<SelectedMod>& mods,
                             const FailureHandler& on_failure = {},
                             fileops::WorkProgress* progress = nullptr) const;

private:
    std::vector<ModLocation> locations_;
    ModListing listing_;
    std::vector<std::filesystem::path> work_entries_;
};

} // namespace corvane
