#include "fileops/tree_removal.h"

#include "fileops/file_steps.h"
#include "fileops/folder_left.h"
#include "fileops/path_checks.h"
#include "fileops/posix/entry_state.h"
#include "fileops/posix/folder_entries.h"
#include "fileops/posix/folder_rights.h"
#include "fileops/posix/mount_identity.h"
#include "fileops/posix/unique_fd.h"
#include "fileops/posix/walk_path.h"

#include <cerrno>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace corvane::fileops {

namespace fs = std::filesystem;

namespace {

// Walks a tree through folder descriptors, never by path, so a folder swapped for a
// link while the removal runs is met as a link and unlinked, not entered. The walk
// keeps its own stack, so deep trees cost heap, not call stack, and holds at most
// kOpenLevels descriptors whatever the depth: a folder let go of is found again
// through ".." from the folder below it, and checked to be the same folder.
class TreeRemoval {
public:
    TreeRemoval(fs::path top, ReadOnlyFolders read_only, WorkProgress* progress,
                const CopyRecord* only = nullptr)
        : top_(without_trailing_separators(top)),
          make_writable_(read_only == ReadOnlyFolders::MakeWritable), only_(only),
          progress_(progress) {}

    FileFailures run() {
        struct stat st {};
        if (ends_in_dot_entry(top_)) {
            failures_.push_back({make_error_code(FileErrc::dot_entry), top_});
        } else if (::lstat(top_.c_str(), &st) != 0) {
            note(errno, top_);
        } else if (S_ISLNK(st.st_mode)) {
            failures_.push_back({make_error_code(FileErrc::link_refused), top_});
        } else if (!S_ISDIR(st.st_mode)) {
            note(ENOTDIR, top_);
        } else {
            remove_top();
        }
        return std::move(failures_);
    }

private:
    static constexpr std::size_t kOpenLevels = 48;

    struct Level {
        UniqueFd fd;             // closed while the level is out of the window
        FolderIdentity identity; // to recognise the folder when opened again
        std::string name;        // the folder's name in the level above
        std::vector<FolderEntry> entries;
        std::size_t next = 0;        // the first entry not yet removed
        std::size_t failures_before; // failures reported before the walk entered it
        int pass;                    // how many times this folder has been read
    };

    void remove_top() {
        const fs::path parent_path = top_.has_parent_path() ? top_.parent_path() : fs::path(".");
        UniqueFd parent(::open(parent_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (!parent) {
            note(errno, parent_path);
            return;
        }
        const std::string name = top_.filename().string();
        UniqueFd top = open_child(parent.get(), name, top_);
        if (!top) {
            return;
        }
        mount_ = mount_identity(top.get());
        for (int pass = 1; top && enter(std::move(top), name, 0, pass); ++pass) {
            walk();
            if (moved_away_) {
                return;
            }
            file_step();
            if (::unlinkat(parent.get(), name.c_str(), AT_REMOVEDIR) == 0) {
                return;
            }
            if (!read_again(errno, 0, pass, top_)) {
                return;
            }
            top = open_child(parent.get(), name, top_);
        }
    }

    fs::path path_of(const std::string& name = {}) const {
        return path_in_walk(top_, stack_, name);
    }

    // Opens the folder `name` of `parent` without following a link, giving it rights
    // to be listed first when allowed and needed.
    UniqueFd open_child(int parent, const std::string& name, const fs::path& path) {
        UniqueFd fd = open_folder_at(parent, name.c_str());
        if (!fd && errno == EACCES && grant_access_at(parent, name)) {
            fd = open_folder_at(parent, name.c_str());
        }
        if (!fd) {
            note(errno, path);
        }
        return fd;
    }

    bool enter(UniqueFd fd, const std::string& name, std::size_t failures_before, int pass) {
        Level level{std::move(fd), {}, name, {}, 0, failures_before, pass};
        const int error = identify(level.fd.get(), level.identity) != 0
                              ? errno
                              : read_folder_entries(level.fd.get(), level.entries);
        if (error != 0) {
            note(error, path_of(name));
            return false;
        }
        stack_.push_back(std::move(level));
        if (stack_.size() - first_open_ > kOpenLevels) {
            stack_[first_open_++].fd.reset();
        }
        return still_in_place();
    }

    // Whether the levels the walk is in are still where it found them: the top at its
    // path, and each level (whose folder above is open) under its name there. One that
    // was renamed away (an install that renamed its folder into place, another window
    // at work) is another's now: the walk stops and removes nothing more.
    bool still_in_place() {
        struct stat st {};
        bool in_place = ::lstat(top_.c_str(), &st) == 0 && same(st, stack_.front().identity);
        for (std::size_t i = first_open_ + 1; in_place && i < stack_.size(); ++i) {
            in_place = ::fstatat(stack_[i - 1].fd.get(), stack_[i].name.c_str(), &st,
                                 AT_SYMLINK_NOFOLLOW) == 0 &&
                       same(st, stack_[i].identity);
        }
        if (!in_place) {
            failures_.push_back({make_error_code(FileErrc::moved_away), path_of()});
            stack_.clear();
            moved_away_ = true;
        }
        return in_place;
    }

    static bool same(const struct stat& st, const FolderIdentity& identity) {
        return st.st_dev == identity.device && st.st_ino == identity.inode;
    }

    void walk() {
        while (!stack_.empty()) {
            Level& level = stack_.back();
            if (level.next < level.entries.size()) {
                const FolderEntry& entry = level.entries[level.next++];
                remove_entry(level.fd.get(), entry.name, entry.type);
            } else {
                leave();
            }
        }
    }

    void remove_entry(int fd, const std::string& name, unsigned char type) {
        if (only_ && !copied_as_is(fd, name, type)) {
            failures_.push_back({make_error_code(FileErrc::changed_since_copy), path_of(name)});
            return;
        }
        if (type == DT_UNKNOWN) {
            struct stat st {};
            type = ::fstatat(fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode)
                       ? DT_DIR
                       : DT_REG;
        }
        if (type != DT_DIR) {
            if (unlink_at(fd, name, 0) == 0) {
                advance(progress_, 1, 0);
                return;
            }
            if (errno != EISDIR && errno != EPERM) {
                note(errno, path_of(name));
                return;
            }
            // It was a folder after all (swapped in, or reported as EPERM by Linux).
        }
        UniqueFd child = open_folder_at(fd, name.c_str());
        if (!child && errno == EACCES && grant_access_at(fd, name)) {
            child = open_folder_at(fd, name.c_str());
        }
        if (!child) {
            if (errno == ENOTDIR || errno == ELOOP) {
                // Swapped for a link or a file: remove that, never what it points to.
                if (unlink_at(fd, name, 0) != 0) {
                    note(errno, path_of(name));
                }
            } else {
                note(errno, path_of(name));
            }
            return;
        }
        if (mount_identity(child.get()) != mount_) {
            failures_.push_back({make_error_code(FileErrc::mount_point), path_of(name)});
            return;
        }
        enter(std::move(child), name, failures_.size(), 1);
    }

    // Whether the entry is one the copy took and unchanged since; sets `type` from
    // what is there now.
    bool copied_as_is(int fd, const std::string& name, unsigned char& type) const {
        struct stat st {};
        if (::fstatat(fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            return false;
        }
        type = S_ISDIR(st.st_mode) ? DT_DIR : DT_REG;
        return only_->unchanged(entry_key(st), entry_state(st));
    }

    // Closes the finished folder and removes it from the level above, which is opened
    // again first if the walk had let go of it.
    void leave() {
        Level finished = std::move(stack_.back());
        stack_.pop_back();
        first_open_ = std::min(first_open_, stack_.size());
        if (stack_.empty()) {
            return; // the top folder is removed by remove_top()
        }
        Level& parent = stack_.back();
        if (!parent.fd) {
            parent.fd.reset(reopen_parent(finished.fd.get(), parent.identity));
            if (!parent.fd) {
                note(errno, path_of());
                stack_.clear(); // the tree moved: nothing more is safe to remove
                return;
            }
            first_open_ = stack_.size() - 1;
        }
        finished.fd.reset();
        if (!still_in_place()) {
            return;
        }
        if (unlink_at(parent.fd.get(), finished.name, AT_REMOVEDIR) == 0) {
            return;
        }
        const int error = errno;
        const fs::path path = path_of(finished.name);
        if (read_again(error, finished.failures_before, finished.pass, path)) {
            if (UniqueFd again = open_child(parent.fd.get(), finished.name, path)) {
                enter(std::move(again), finished.name, finished.failures_before, finished.pass + 1);
            }
        }
    }

    // Whether the folder at `path`, which could not be removed for `error_number`, is
    // to be read again; when not, it is reported if it says something new.
    bool read_again(int error_number, std::size_t failures_before, int pass, const fs::path& path) {
        switch (folder_left(error_number == ENOTEMPTY, failures_.size() > failures_before, pass)) {
        case FolderLeft::read_again:
            return true;
        case FolderLeft::report:
            note(error_number, path);
            break;
        case FolderLeft::say_nothing:
            break;
        }
        return false;
    }

    // unlinkat, retried once after giving the folder `fd` write rights when allowed.
    int unlink_at(int fd, const std::string& name, int flags) {
        file_step();
        if (::unlinkat(fd, name.c_str(), flags) == 0) {
            return 0;
        }
        if (errno != EACCES || !make_writable_) {
            return -1;
        }
        struct stat st {};
        if (::fstat(fd, &st) != 0 || ::fchmod(fd, (st.st_mode & 07777) | S_IRWXU) != 0) {
            errno = EACCES;
            return -1;
        }
        return ::unlinkat(fd, name.c_str(), flags);
    }

    // Gives the sub-folder `name` of `parent` rights to be listed, when allowed. The
    // change reaches only that folder, never a link or file swapped in meanwhile.
    bool grant_access_at(int parent, const std::string& name) {
        const bool granted = make_writable_ && grant_folder_rights_at(parent, name.c_str());
        errno = EACCES;
        return granted;
    }

    void note(int error_number, const fs::path& path) {
        failures_.push_back({std::error_code(error_number, std::generic_category()), path});
    }

    fs::path top_;
    bool make_writable_;
    const CopyRecord* only_; // when set, only what it holds, unchanged, is removed
    WorkProgress* progress_;
    std::uint64_t mount_ = 0; // what is mounted elsewhere inside is not the mod's
    std::vector<Level> stack_;
    std::size_t first_open_ = 0; // levels below this index have let go of their folder
    bool moved_away_ = false;
    FileFailures failures_;
};

} // namespace

FileFailures remove_tree(const fs::path& path, ReadOnlyFolders read_only, WorkProgress* progress) {
    return TreeRemoval(path, read_only, progress).run();
}

FileFailures remove_copied(const fs::path& path, const CopyRecord& copied, WorkProgress* progress) {
    return TreeRemoval(path, ReadOnlyFolders::MakeWritable, progress, &copied).run();
}

} // namespace corvane::fileops
