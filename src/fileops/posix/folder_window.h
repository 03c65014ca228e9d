#pragma once

#include "fileops/file_failure.h"
#include "fileops/posix/folder_entries.h"
#include "fileops/posix/mount_identity.h"
#include "fileops/posix/unique_fd.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace corvane::fileops::posix {

// Where a walk through folder descriptors is: the folders from the top down to the one
// it is in, one level each. A walk goes by descriptors, never by path, so a folder
// swapped for a link meanwhile is met as a link, not entered; and it keeps its own
// stack, so deep trees cost heap rather than call stack.
//
// `Sides` trees are walked in step: one (a removal), or two (a source and its copy,
// entered and left together). `Mark` is what the walk keeps of each level for itself.
//
// Each level's listing is read whole on entering it, before anything in it changes,
// so no entry is skipped by a listing that shifts under removals. At most
// `open_levels` levels hold their descriptors, whatever the depth: a level let go of
// is opened again through ".." from the level below it, and must be the very folder
// it was, or the walk stops.
template <std::size_t Sides, typename Mark> class FolderWindow {
public:
    using Folders = std::array<UniqueFd, Sides>;

    struct Level {
        Folders folders;                              // closed while out of the window
        std::array<FolderIdentity, Sides> identities; // to recognise them when opened again
        std::string name;                             // the folders' name in the level above
        std::vector<FolderEntry> entries;             // the first side's listing
        std::size_t next = 0;                         // the first entry not yet taken
        Mark mark{};

        int fd(std::size_t side = 0) const { return folders[side].get(); }
    };

    // `tops`: the path of the top folder of each side, for naming paths in failures,
    // which go to `failures`.
    FolderWindow(std::array<std::filesystem::path, Sides> tops, std::size_t open_levels,
                 FileFailures& failures)
        : tops_(std::move(tops)), open_levels_(open_levels), failures_(failures) {}

    bool empty() const { return levels_.empty(); }
    std::size_t depth() const { return levels_.size(); }
    Level& current() { return levels_.back(); }
    const Level& operator[](std::size_t depth) const { return levels_[depth]; }
    // Levels above this one have let go of their folders.
    std::size_t first_open() const { return first_open_; }

    // Enters the open folders `folders`, called `name` in the current level (the top
    // when the walk is empty), taking them over. When one cannot be recognised or the
    // listing cannot be read, that is reported and they stay with the caller.
    bool enter(Folders& folders, std::string name, Mark mark) {
        if (!mount_) {
            mount_ = mount_identity(folders[0].get()); // the first folder entered is the top
        }
        Level level{{}, {}, std::move(name), {}, 0, std::move(mark)};
        int error = 0;
        for (std::size_t side = 0; side < Sides && error == 0; ++side) {
            error = identify(folders[side].get(), level.identities[side]);
        }
        error = error ? error : read_folder_entries(folders[0].get(), level.entries);
        if (error != 0) {
            fail(error, path_in_walk(0, level.name));
            return false;
        }
        level.folders = std::move(folders);
        levels_.push_back(std::move(level));
        if (levels_.size() - first_open_ > open_levels_) {
            for (UniqueFd& folder : levels_[first_open_++].folders) {
                folder.reset();
            }
        }
        return true;
    }

    // The next entry of the current level to take, or nothing once all were taken.
    const FolderEntry* next_entry() {
        Level& level = levels_.back();
        return level.next < level.entries.size() ? &level.entries[level.next++] : nullptr;
    }

    // Leaves the current level and returns it, its folders still open. The level above,
    // if let go of, is opened again first; when it cannot be found again as it was,
    // that is reported and the walk is over: nothing more in a tree that moved is safe
    // to touch.
    Level leave() {
        Level finished = std::move(levels_.back());
        levels_.pop_back();
        first_open_ = std::min(first_open_, levels_.size());
        if (levels_.empty() || levels_.back().folders[0]) {
            return finished;
        }
        Level& parent = levels_.back();
        int error = 0;
        for (std::size_t side = 0; side < Sides; ++side) {
            parent.folders[side].reset(reopen_parent(finished.fd(side), parent.identities[side]));
            if (error == 0 && !parent.folders[side]) {
                error = errno; // the first side that failed says why
            }
        }
        if (error != 0) {
            fail(error, path_in_walk(0));
            levels_.clear();
            return finished;
        }
        first_open_ = levels_.size() - 1;
        return finished;
    }

    void clear() { levels_.clear(); }

    // Whether the open folder `fd`, `name` in the current level, is on the top's mount.
    // What is mounted elsewhere inside is not the tree's: it is reported, never entered.
    bool on_top_mount(int fd, const std::string& name) {
        if (mount_identity(fd) == *mount_) {
            return true;
        }
        failures_.push_back({make_error_code(FileErrc::mount_point), path_in_walk(0, name)});
        return false;
    }

    // The path of `name` in the current level on side `side` (the level itself without
    // a name; the top while the walk is empty). Built only for messages: a walk that
    // kept a path per level would spend time and memory growing with the square of
    // its depth.
    std::filesystem::path path_in_walk(std::size_t side, const std::string& name = {}) const {
        std::string path = tops_[side].native();
        if (levels_.empty()) {
            return path;
        }
        for (std::size_t level = 1; level < levels_.size(); ++level) {
            path += '/';
            path += levels_[level].name;
        }
        if (!name.empty()) {
            path += '/';
            path += name;
        }
        return path;
    }

private:
    void fail(int error_number, std::filesystem::path path) {
        failures_.push_back(
            {std::error_code(error_number, std::generic_category()), std::move(path)});
    }

    std::array<std::filesystem::path, Sides> tops_;
    std::size_t open_levels_;
    FileFailures& failures_;
    std::optional<std::uint64_t> mount_; // the top's
    std::vector<Level> levels_;
    std::size_t first_open_ = 0;
};

} // namespace corvane::fileops::posix
