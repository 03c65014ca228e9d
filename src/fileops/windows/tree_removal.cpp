#include <windows.h>

#include "fileops/tree_removal.h"

#include "fileops/folder_id.h"
#include "fileops/folder_left.h"
#include "fileops/path_checks.h"
#include "fileops/windows/child_open.h"
#include "fileops/windows/entry_identity.h"
#include "fileops/windows/entry_removal.h"
#include "fileops/windows/entry_state.h"
#include "fileops/windows/file_handle.h"
#include "fileops/windows/folder_listing.h"
#include "fileops/windows/handle_listing.h"
#include "fileops/windows/retry.h"
#include "fileops/windows/win_path.h"

#include <set>
#include <vector>

namespace corvane::fileops {

namespace fs = std::filesystem;

namespace {

// Walks the tree with its own stack through handles: each folder is held open while
// the walk is in it, and each entry opened relative to its folder's handle, never by
// path, so a folder swapped for a link or junction after it was listed is met as that
// link and removed as an entry, never entered. Folders are removed once their contents
// are gone. Read-only folders do not stop a removal on Windows, so there is nothing to
// grant.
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
        } else if (windows::FileHandle folder = open_top(); folder) {
            enter(std::move(folder), {}, top_, 0, 1, {});
            walk();
        }
        return std::move(failures_);
    }

private:
    struct Level {
        windows::FileHandle folder; // held while the walk is in it
        windows::HandleListing listing;
        std::wstring name;           // in the level above; empty for the top
        std::wstring path;           // for failures and the copy record
        std::optional<FolderId> id;  // to tell the folder from one put in its place
        std::size_t failures_before; // failures reported before the walk entered it
        int pass;                    // how many times this folder has been read
        // Names whose removal an earlier reading of this folder told of already: with
        // the classic delete a name stays listed until every program that has the file
        // open lets go, and is met again when the folder is read again.
        std::set<std::wstring> removed_before;
        std::set<std::wstring> removed; // in this reading, where names may stay listed
        bool met_again = false;         // this reading listed a name removed before
    };

    windows::FileHandle open_top() {
        windows::FileHandle folder = windows::open_folder_to_walk(top_);
        if (!folder) {
            fail(windows::last_error(), top_);
        } else if (!windows::holds_real_folder(folder.get())) {
            fail(make_error_code(FileErrc::link_refused), top_); // swapped since looked at
            folder.reset();
        }
        return folder;
    }

    // Enters the folder `folder` holds, once it is known to be the one met there.
    void enter(windows::FileHandle folder, std::wstring name, std::wstring path,
               std::size_t failures_before, int pass, std::set<std::wstring> removed_before) {
        const HANDLE handle = folder.get();
        std::optional<FolderId> id = windows::identity_of(handle);
        stack_.push_back({std::move(folder),
                          windows::HandleListing(handle),
                          std::move(name),
                          std::move(path),
                          id,
                          failures_before,
                          pass,
                          std::move(removed_before),
                          {},
                          false});
        still_in_place();
    }

    // Whether the folder the walk is in is still where it found it: the top at its
    // path, any other under its name in the one above. The walk goes by handles, so a
    // folder renamed away (an install that renamed its folder into place, another
    // window at work) would be emptied wherever it went: then the walk stops and
    // removes nothing more. The folders above are held without delete sharing, which
    // no one can rename; only a server that does not check sharing could.
    bool still_in_place() {
        bool in_place = true;
        for (std::size_t i = stack_.size() - 1; in_place && i < stack_.size(); ++i) {
            const Level& level = stack_[i];
            windows::FileHandle now;
            if (i == 0) {
                now = windows::open_entry(top_, FILE_READ_ATTRIBUTES);
            } else {
                windows::open_child(stack_[i - 1].folder.get(), level.name,
                                    FILE_READ_ATTRIBUTES | SYNCHRONIZE, windows::kShareAll, now);
            }
            in_place = !level.id || (now && windows::identity_of(now.get()) == level.id);
        }
        if (!in_place) {
            fail(make_error_code(FileErrc::moved_away), stack_.back().path);
            stack_.clear();
        }
        return in_place;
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
            leave();
        }
    }

    // Lets go of the finished folder and removes it through the level above (the top
    // by its path), reading it again when it is found not empty for no failure inside.
    void leave() {
        Level finished = std::move(stack_.back());
        stack_.pop_back();
        finished.folder.reset();
        const HANDLE above = stack_.empty() ? INVALID_HANDLE_VALUE : stack_.back().folder.get();
        const auto remove_folder = [&] {
            return stack_.empty() ? windows::remove_entry(finished.path, false)
                                  : windows::remove_child(above, finished.name.c_str(), false);
        };
        std::error_code error = remove_folder();
        if (error.value() == ERROR_DIR_NOT_EMPTY && finished.pass > 1 && finished.met_again &&
            finished.removed.empty() && failures_.size() == finished.failures_before) {
            // Read again and found holding only names removed before: files that others
            // still have open, which go when they let go. Waited for as sharing is.
            error = windows::with_retries(remove_folder, [](const std::error_code& refused) {
                return refused.value() == ERROR_DIR_NOT_EMPTY;
            });
        }
        if (!error) {
            return;
        }
        switch (folder_left(error.value() == ERROR_DIR_NOT_EMPTY,
                            failures_.size() > finished.failures_before, finished.pass)) {
        case FolderLeft::read_again:
            read_again(std::move(finished), above);
            break;
        case FolderLeft::report:
            fail(error, finished.path);
            break;
        case FolderLeft::say_nothing:
            break;
        }
    }

    void read_again(Level finished, HANDLE above) {
        windows::FileHandle folder;
        std::error_code error;
        if (above == INVALID_HANDLE_VALUE) {
            folder = windows::open_folder_to_walk(top_);
            error = folder ? std::error_code() : windows::last_error();
        } else {
            error = windows::open_child(above, finished.name, windows::kFolderWalkAccess,
                                        windows::kHeldFolderSharing, folder);
        }
        if (error) {
            fail(error, finished.path);
            return;
        }
        if (windows::identity_of(folder.get()) != finished.id) {
            fail(make_error_code(FileErrc::moved_away), finished.path);
            return;
        }
        finished.removed_before.merge(finished.removed);
        enter(std::move(folder), std::move(finished.name), std::move(finished.path),
              finished.failures_before, finished.pass + 1, std::move(finished.removed_before));
    }

    void remove(Level& level, const WIN32_FIND_DATAW& entry) {
        std::wstring path = windows::join(level.path, entry.cFileName);
        if (only_ &&
            !only_->unchanged(windows::entry_key(path, top_), windows::entry_state(entry))) {
            fail(make_error_code(FileErrc::changed_since_copy), path);
            return;
        }
        bool link = windows::is_link(entry);
        if (windows::is_real_folder(entry)) {
            windows::FileHandle child;
            if (const std::error_code error = windows::open_child(
                    level.folder.get(), entry.cFileName, windows::kFolderWalkAccess,
                    windows::kHeldFolderSharing, child)) {
                fail(error, path);
                return;
            }
            if (windows::holds_real_folder(child.get())) {
                enter(std::move(child), entry.cFileName, std::move(path), failures_.size(), 1, {});
                return; // `level` is not used after this
            }
            link = true; // swapped for a link or junction since listed: removed as one
        }
        const bool met_before = level.removed_before.count(entry.cFileName) != 0 ||
                                level.removed.count(entry.cFileName) != 0;
        const std::error_code error =
            windows::remove_child(level.folder.get(), entry.cFileName, link);
        if (met_before && (!error || gone_or_going(error))) {
            level.met_again = true;
            return; // removed by an earlier reading, and told of then
        }
        if (error) {
            fail(error, path);
            return;
        }
        level.removed.insert(entry.cFileName);
        advance(progress_, 1, 0);
    }

    // Whether a removal failed because the entry is gone, or about to go.
    static bool gone_or_going(const std::error_code& error) {
        return error.value() == ERROR_FILE_NOT_FOUND || error.value() == ERROR_PATH_NOT_FOUND ||
               error.value() == ERROR_DELETE_PENDING;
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
