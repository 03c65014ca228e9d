#include "fileops/tree_removal.h"

#include "fileops/file_steps.h"
#include "fileops/folder_left.h"
#include "fileops/path_checks.h"
#include "fileops/posix/entry_state.h"
#include "fileops/posix/folder_rights.h"
#include "fileops/posix/folder_window.h"
#include "fileops/posix/unique_fd.h"

#include <cerrno>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace corvane::fileops {

namespace fs = std::filesystem;

namespace posix {

namespace {

// Walks a tree through folder descriptors (FolderWindow), never by path, so a folder
// swapped for a link while the removal runs is met as a link and unlinked, not
// entered.
class TreeRemoval {
public:
    TreeRemoval(fs::path top, ReadOnlyFolders read_only, WorkProgress* progress,
                const CopyRecord* only = nullptr)
        : top_(without_trailing_separators(top)),
          make_writable_(read_only == ReadOnlyFolders::MakeWritable), only_(only),
          progress_(progress), window_({top_}, kOpenLevels, failures_) {}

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
    // Descriptors held at most, whatever the depth.
    static constexpr std::size_t kOpenLevels = 48;

    // What the removal keeps of each folder it is in, to tell whether one found not
    // empty is read again.
    struct Reading {
        std::size_t failures_before = 0; // failures reported before the walk entered it
        int pass = 1;                    // how many times this folder has been read
    };
    using Window = FolderWindow<1, Reading>;

    void remove_top() {
        const fs::path parent_path = top_.has_parent_path() ? top_.parent_path() : fs::path(".");
        UniqueFd parent(::open(parent_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (!parent) {
            note(errno, parent_path);
            return;
        }
        const std::string name = top_.filename().string();
        UniqueFd top = open_child(parent.get(), name, top_);
        for (int pass = 1; top && enter(std::move(top), name, {0, pass}); ++pass) {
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

    fs::path path_of(const std::string& name = {}) const { return window_.path_in_walk(0, name); }

    // Opens the folder `name` of `parent` without following a link, giving it rights
    // to be listed first when allowed and needed.
    UniqueFd open_listable(int parent, const std::string& name) {
        UniqueFd fd = open_folder_at(parent, name.c_str());
        if (!fd && errno == EACCES && grant_access_at(parent, name)) {
            fd = open_folder_at(parent, name.c_str());
        }
        return fd;
    }

    // open_listable, naming `path` when the folder cannot be opened.
    UniqueFd open_child(int parent, const std::string& name, const fs::path& path) {
        UniqueFd fd = open_listable(parent, name);
        if (!fd) {
            note(errno, path);
        }
        return fd;
    }

    bool enter(UniqueFd fd, const std::string& name, Reading reading) {
        Window::Folders folders{std::move(fd)};
        return window_.enter(folders, name, reading) && still_in_place();
    }

    // Whether the levels the walk is in are still where it found them: the top at its
    // path, and each level (whose folder above is open) under its name there. One that
    // was renamed away (an install that renamed its folder into place, another window
    // at work) is another's now: the walk stops and removes nothing more.
    bool still_in_place() {
        struct stat st {};
        bool in_place = ::lstat(top_.c_str(), &st) == 0 && same(st, window_[0].identities[0]);
        for (std::size_t i = window_.first_open() + 1; in_place && i < window_.depth(); ++i) {
            in_place = ::fstatat(window_[i - 1].fd(), window_[i].name.c_str(), &st,
                                 AT_SYMLINK_NOFOLLOW) == 0 &&
                       same(st, window_[i].identities[0]);
        }
        if (!in_place) {
            failures_.push_back({make_error_code(FileErrc::moved_away), path_of()});
            window_.clear();
            moved_away_ = true;
        }
        return in_place;
    }

    static bool same(const struct stat& st, const FolderIdentity& identity) {
        return st.st_dev == identity.device && st.st_ino == identity.inode;
    }

    void walk() {
        while (!window_.empty()) {
            if (const FolderEntry* entry = window_.next_entry()) {
                remove_entry(window_.current().fd(), entry->name, entry->type);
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
        UniqueFd child = open_listable(fd, name);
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
        if (window_.on_top_mount(child.get(), name)) {
            enter(std::move(child), name, {failures_.size(), 1});
        }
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

    // Closes the finished folder and removes it from the level above.
    void leave() {
        Window::Level finished = window_.leave();
        if (window_.empty()) {
            return; // the top folder is removed by remove_top(), or the tree moved
        }
        finished.folders[0].reset();
        if (!still_in_place()) {
            return;
        }
        const int parent = window_.current().fd();
        if (unlink_at(parent, finished.name, AT_REMOVEDIR) == 0) {
            return;
        }
        const int error = errno;
        const fs::path path = path_of(finished.name);
        const Reading& reading = finished.mark;
        if (read_again(error, reading.failures_before, reading.pass, path)) {
            if (UniqueFd again = open_child(parent, finished.name, path)) {
                enter(std::move(again), finished.name, {reading.failures_before, reading.pass + 1});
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
    bool moved_away_ = false;
    FileFailures failures_;
    Window window_; // reports into failures_, so comes after it
};

} // namespace

} // namespace posix

FileFailures remove_tree(const fs::path& path, ReadOnlyFolders read_only, WorkProgress* progress) {
    return posix::TreeRemoval(path, read_only, progress).run();
}

FileFailures remove_copied(const fs::path& path, const CopyRecord& copied, WorkProgress* progress) {
    return posix::TreeRemoval(path, ReadOnlyFolders::MakeWritable, progress, &copied).run();
}

} // namespace corvane::fileops
