#include <windows.h>

#include "fileops/tree_removal.h"

#include "fileops/folder_id.h"
#include "fileops/folder_left.h"
#include "fileops/path_checks.h"
#include "fileops/windows/entry_identity.h"
#include "fileops/windows/entry_removal.h"
#include "fileops/windows/entry_state.h"
#include "fileops/windows/file_handle.h"
#include "fileops/windows/folder_listing.h"
#include "fileops/windows/win_path.h"

#include <vector>

namespace corvane::fileops {

namespace fs = std::filesystem;

namespace {

// The identity of the folder at the long path `path` itself, never of what a reparse
// point there leads to; nothing when it cannot be opened.
std::optional<FolderId> entry_id(const std::wstring& path) {
    const windows::FileHandle entry = windows::open_entry(path, FILE_READ_ATTRIBUTES);
    return entry ? windows::identity_of(entry.get()) : std::nullopt;
}

// Walks the tree with its own stack; a reparse point (link, junction) is removed as
// an entry and never entered, so nothing outside the tree is touched. Folders are
// removed once their contents are gone. Read-only folders do not stop a removal on
// Windows, so there is nothing to grant.
class TreeRemoval {
public:
    TreeRemoval(const fs::path& top, WorkProgress* progress, const CopyRecord* only = nullptr)
        : given_(top), top_(windows::long_path(without_trailing_separators(top))), only_(only),
          progress_(progress) {}

    FileFailures run() {
        // Checked before the path is made absolute, which would resolve the dots.
        if (ends_in_dot_entry(given_)) {
            failures_.push_back({make_error_code(FileErrc::dot_entry), given_});
            return std::move(failures_);
        }
        WIN32_FIND_DATAW top{};
        if (const std::error_code error = windows::look_at(top_, top)) {
            fail(error, top_);
        } else if (windows::is_link(top)) {
            fail(make_error_code(FileErrc::link_refused), top_);
        } else if (!(top.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
            fail({ERROR_DIRECTORY, std::system_category()}, top_);
        } else {
            push(top_, 0, 1);
            walk();
        }
        return std::move(failures_);
    }

private:
    struct Level {
        windows::FolderListing listing;
        std::wstring path;
        std::size_t failures_before; // failures reported before the walk entered it
        int pass;                    // how many times this folder has been read
        std::optional<FolderId> id;  // to tell the folder from one put in its place
    };

    // Enters the folder at `path`, once it is known to be the one met there.
    void push(const std::wstring& path, std::size_t failures_before, int pass) {
        std::optional<FolderId> id = entry_id(path);
        windows::FolderListing listing(path);
        stack_.push_back({std::move(listing), path, failures_before, pass, id});
        still_in_place();
    }

    // Whether the folder the walk is in is still at its path: the walk goes by paths,
    // so a folder above that was renamed away (an install that renamed its folder into
    // place, another window at work) would let another folder of that name be emptied
    // instead. Then the walk stops and removes nothing more.
    bool still_in_place() {
        const Level& level = stack_.back();
        if (!level.id || entry_id(level.path) == level.id) {
            return true;
        }
        fail(make_error_code(FileErrc::moved_away), level.path);
        stack_.clear();
        return false;
    }

    void walk() {
        WIN32_FIND_DATAW entry;
        while (!stack_.empty()) {
            Level& level = stack_.back();
            if (level.listing.next(entry)) {
                remove(level, entry);
                continue;
            }
            if (level.listing.error()) {
                fail(level.listing.error(), level.path);
            }
            if (!still_in_place()) {
                return;
            }
            std::wstring finished = std::move(level.path);
            const std::size_t failures_before = level.failures_before;
            const int pass = level.pass;
            stack_.pop_back(); // closes the listing before the folder goes
            const std::error_code error = windows::remove_entry(finished, false);
            if (!error) {
                continue;
            }
            switch (folder_left(error.value() == ERROR_DIR_NOT_EMPTY,
                                failures_.size() > failures_before, pass)) {
            case FolderLeft::read_again:
                push(finished, failures_before, pass + 1);
                break;
            case FolderLeft::report:
                fail(error, finished);
                break;
            case FolderLeft::say_nothing:
                break;
            }
        }
    }

    void remove(const Level& level, const WIN32_FIND_DATAW& entry) {
        std::wstring path = windows::join(level.path, entry.cFileName);
        if (only_ &&
            !only_->unchanged(windows::entry_key(path, top_), windows::entry_state(entry))) {
            fail(make_error_code(FileErrc::changed_since_copy), path);
            return;
        }
        if (windows::is_real_folder(entry)) {
            push(path, failures_.size(), 1);
            return;
        }
        const bool link = windows::is_link(entry);
        if (const std::error_code error = windows::remove_entry(path, link)) {
            fail(error, path);
        } else {
            advance(progress_, 1, 0);
        }
    }

    void fail(const std::error_code& error, const std::wstring& path) {
        failures_.push_back({error, windows::user_path(path)});
    }

    fs::path given_;
    std::wstring top_;
    const CopyRecord* only_; // when set, only what it holds, unchanged, is removed
    WorkProgress* progress_;
    std::vector<Level> stack_;
    FileFailures failures_;
};

} // namespace

FileFailures remove_tree(const fs::path& path, ReadOnlyFolders, WorkProgress* progress) {
    return TreeRemoval(path, progress).run();
}

FileFailures remove_copied(const fs::path& path, const CopyRecord& copied, WorkProgress* progress) {
    return TreeRemoval(path, progress, &copied).run();
}

} // namespace corvane::fileops
