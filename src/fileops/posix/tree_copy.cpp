#include "fileops/tree_copy.h"

#include "fileops/file_steps.h"
#include "fileops/loader_files.h"
#include "fileops/parent_folders.h"
#include "fileops/posix/entry_state.h"
#include "fileops/posix/extended_attributes.h"
#include "fileops/posix/file_data_copy.h"
#include "fileops/posix/folder_entries.h"
#include "fileops/posix/mount_identity.h"
#include "fileops/posix/stat_times.h"
#include "fileops/posix/unique_fd.h"
#include "fileops/posix/walk_path.h"

#include <cerrno>
#include <string>
#include <sys/stat.h>
#include <unordered_map>
#include <vector>

namespace corvane::fileops {

namespace fs = std::filesystem;

namespace {

// Walks the source through folder descriptors with its own stack, so deep trees cost
// heap rather than call stack and no link on the way is ever followed.
class TreeCopier {
public:
    TreeCopier(fs::path source, fs::path target, WorkProgress* progress)
        : source_(std::move(source)), target_(std::move(target)), progress_(progress) {}

    TreeCopy run() {
        UniqueFd source(::open(source_.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        struct stat st {};
        if (!source || ::fstat(source.get(), &st) != 0) {
            fail(errno, source_);
            return std::move(result_);
        }
        if (target_.has_parent_path()) {
            const fs::path parent = target_.parent_path();
            if (const auto error = create_folders(parent, result_.parents_created)) {
                result_.failures.push_back({error, parent});
                return std::move(result_);
            }
        }
        // Made private first, so nothing can be written into it by others before it is
        // complete, and so a read-only source folder can still be filled.
        file_step();
        if (::mkdir(target_.c_str(), S_IRWXU) != 0) {
            fail(errno, target_);
            return std::move(result_);
        }
        result_.target_created = true;
        UniqueFd target(::open(target_.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!target) {
            fail(errno, target_);
            return std::move(result_);
        }
        mount_ = mount_identity(source.get());
        push(std::move(source), std::move(target), st, target_.filename().string());
        walk();
        return std::move(result_);
    }

private:
    // Descriptors held at most, two a level, whatever the depth: a level let go of is
    // found again through ".." from the level below, and checked to be the same.
    static constexpr std::size_t kOpenLevels = 24;

    struct Level {
        UniqueFd source; // both closed while the level is out of the window
        UniqueFd target;
        FolderIdentity source_id;
        FolderIdentity target_id;
        struct stat st;
        std::string name;
        std::vector<FolderEntry> entries;
        std::size_t next = 0;
    };

    void push(UniqueFd source, UniqueFd target, const struct stat& st, std::string name) {
        Level level{std::move(source), std::move(target), {}, {}, st, std::move(name), {}, 0};
        int error = identify(level.source.get(), level.source_id);
        error = error ? error : identify(level.target.get(), level.target_id);
        error = error ? error : read_folder_entries(level.source.get(), level.entries);
        if (error != 0) {
            const bool top = stack_.empty();
            fail(error, top ? source_ : path_in_walk(source_, stack_, level.name));
            finish_folder(level.source.get(), level.target.get(), st,
                          top ? target_ : path_in_walk(target_, stack_, level.name));
            return;
        }
        if (stack_.empty()) {
            loader_files_last(level.entries, [](const FolderEntry& entry) -> const std::string& {
                return entry.name;
            });
        }
        stack_.push_back(std::move(level));
        if (stack_.size() - first_open_ > kOpenLevels) {
            stack_[first_open_].source.reset();
            stack_[first_open_++].target.reset();
        }
    }

    void walk() {
        while (!stack_.empty()) {
            if (stop_requested(progress_)) {
                result_.failures.push_back({make_error_code(FileErrc::stopped), source_});
                stack_.clear();
                return;
            }
            Level& level = stack_.back();
            if (level.next < level.entries.size()) {
                const std::string name = level.entries[level.next++].name;
                copy_entry(level, name);
                continue;
            }
            finish_folder(level.source.get(), level.target.get(), level.st,
                          path_in_walk(target_, stack_));
            leave();
        }
    }

    // Closes the finished level, opening the one above again if the walk had let go
    // of it; a tree that moved meanwhile stops the copy.
    void leave() {
        Level finished = std::move(stack_.back());
        stack_.pop_back();
        first_open_ = std::min(first_open_, stack_.size());
        if (stack_.empty() || stack_.back().source) {
            return;
        }
        Level& parent = stack_.back();
        parent.source.reset(reopen_parent(finished.source.get(), parent.source_id));
        const int source_error = parent.source ? 0 : errno;
        parent.target.reset(reopen_parent(finished.target.get(), parent.target_id));
        if (!parent.source || !parent.target) {
            fail(source_error ? source_error : errno, path_in_walk(source_, stack_));
            stack_.clear();
            return;
        }
        first_open_ = stack_.size() - 1;
    }

    void copy_entry(const Level& level, const std::string& name) {
        const int from = level.source.get();
        const int to = level.target.get();
        struct stat st {};
        EntryError error;
        if (::fstatat(from, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            error = source_error(errno);
        } else if (S_ISDIR(st.st_mode)) {
            error = copy_folder(level, name, st);
        } else if (S_ISREG(st.st_mode)) {
            error = st.st_nlink > 1 ? copy_linked_file(from, to, name, st)
                                    : copy_file_at(from, to, name.c_str(), st);
        } else if (S_ISLNK(st.st_mode)) {
            error = copy_link_at(from, to, name.c_str(), st);
        } else {
            result_.failures.push_back({make_error_code(FileErrc::unsupported_entry),
                                        path_in_walk(source_, stack_, name)});
            return;
        }
        if (error) {
            fail(error.number, path_in_walk(error.at_target ? target_ : source_, stack_, name));
        } else {
            // As it was before its data was read: a change during the copy shows.
            result_.copied.add(entry_key(st), entry_state(st));
            if (!S_ISDIR(st.st_mode)) {
                advance(progress_, 1,
                        S_ISREG(st.st_mode) ? static_cast<std::uint64_t>(st.st_size) : 0);
            }
        }
    }

    // A file with several names inside the mod keeps them: its first copy is made as
    // usual, later names become links to it.
    EntryError copy_linked_file(int from, int to, const std::string& name, const struct stat& st) {
        const auto first = first_copies_.find({st.st_dev, st.st_ino});
        file_step();
        if (first != first_copies_.end() &&
            ::linkat(AT_FDCWD, first->second.c_str(), to, name.c_str(), 0) == 0) {
            return {};
        }
        const EntryError error = copy_file_at(from, to, name.c_str(), st);
        if (!error && first == first_copies_.end()) {
            first_copies_.emplace(FileKey{st.st_dev, st.st_ino},
                                  path_in_walk(target_, stack_, name));
        }
        return error;
    }

    EntryError copy_folder(const Level& level, const std::string& name, const struct stat& st) {
        UniqueFd source = open_folder_at(level.source.get(), name.c_str());
        if (!source) {
            return source_error(errno);
        }
        if (mount_identity(source.get()) != mount_) {
            result_.failures.push_back(
                {make_error_code(FileErrc::mount_point), path_in_walk(source_, stack_, name)});
            return {};
        }
        file_step();
        if (::mkdirat(level.target.get(), name.c_str(), S_IRWXU) != 0) {
            return target_error(errno);
        }
        UniqueFd target = open_folder_at(level.target.get(), name.c_str());
        if (!target) {
            return target_error(errno);
        }
        push(std::move(source), std::move(target), st, name);
        return {};
    }

    // Owners, modes and times of a folder are set once its contents are in place, since
    // writing into it changes its time and a read-only mode would stop the writing.
    void finish_folder(int source, int target, const struct stat& st, const fs::path& target_path) {
        file_step();
        const auto times = file_times(st);
        if (const int error = copy_extended_attributes(source, target)) {
            fail(error, target_path);
        } else if (const int error = keep_owner_and_mode(target, st)) {
            fail(error, target_path);
        } else if (::futimens(target, times.data()) != 0) {
            fail(errno, target_path);
        }
    }

    void fail(int error_number, const fs::path& path) {
        result_.failures.push_back({std::error_code(error_number, std::generic_category()), path});
    }

    fs::path source_;
    fs::path target_;
    WorkProgress* progress_;
    std::uint64_t mount_ = 0; // what is mounted elsewhere inside is not the mod's
    struct FileKey {
        dev_t device;
        ino_t inode;
        bool operator==(const FileKey&) const = default;
    };
    struct FileKeyHash {
        std::size_t operator()(const FileKey& key) const {
            return std::hash<std::uint64_t>()(key.inode * 0x9E3779B97F4A7C15ULL ^ key.device);
        }
    };
    std::unordered_map<FileKey, fs::path, FileKeyHash> first_copies_; // files with more names
    std::vector<Level> stack_;
    std::size_t first_open_ = 0; // levels below this index have let go of their folders
    TreeCopy result_;
};

} // namespace

TreeCopy copy_tree(const fs::path& source, const fs::path& target, WorkProgress* progress) {
    return TreeCopier(source, target, progress).run();
}

} // namespace corvane::fileops
