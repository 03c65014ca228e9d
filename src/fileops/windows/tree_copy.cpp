#include <windows.h>

#include "fileops/tree_copy.h"

#include "fileops/file_steps.h"
#include "fileops/loader_files.h"
#include "fileops/make_folder.h"
#include "fileops/parent_folders.h"
#include "fileops/path_checks.h"
#include "fileops/windows/child_open.h"
#include "fileops/windows/copy_failure.h"
#include "fileops/windows/entry_state.h"
#include "fileops/windows/file_handle.h"
#include "fileops/windows/folder_listing.h"
#include "fileops/windows/handle_listing.h"
#include "fileops/windows/link_copy.h"
#include "fileops/windows/win_path.h"

#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace corvane::fileops {

namespace fs = std::filesystem;

namespace {

using windows::last_error;

// The attributes a copied folder takes over from its source.
constexpr DWORD kFolderAttributes = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN |
                                    FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                                    FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

// From a listing's entry or from GetFileAttributesExW, which share these fields.
template <typename Entry> FILE_BASIC_INFO basic_info(const Entry& entry) {
    const auto time = [](const FILETIME& t) {
        LARGE_INTEGER value;
        value.LowPart = t.dwLowDateTime;
        value.HighPart = static_cast<LONG>(t.dwHighDateTime);
        return value;
    };
    FILE_BASIC_INFO info{};
    info.CreationTime = time(entry.ftCreationTime);
    info.LastAccessTime = time(entry.ftLastAccessTime);
    info.LastWriteTime = time(entry.ftLastWriteTime);
    info.ChangeTime.QuadPart = 0; // left to the system
    info.FileAttributes = entry.dwFileAttributes & kFolderAttributes;
    return info;
}

// Walks the source with its own stack, so deep trees cost heap rather than call
// stack; a reparse point (link, junction) is copied as one and never entered.
class TreeCopier {
public:
    TreeCopier(const fs::path& source, const fs::path& target, WorkProgress* progress)
        : source_(windows::long_path(source)),
          target_(windows::long_path(without_trailing_separators(target))), progress_(progress) {}

    TreeCopy run() {
        WIN32_FIND_DATAW top{};
        if (const std::error_code error = windows::look_at(source_, top)) {
            fail(error, source_);
            return std::move(result_);
        }
        if (!windows::is_real_folder(top)) {
            fail(std::make_error_code(std::errc::not_a_directory), source_);
            return std::move(result_);
        }
        const std::size_t slash = target_.find_last_of(L'\\');
        if (slash != std::wstring::npos) {
            const fs::path parent = windows::user_path(target_.substr(0, slash));
            if (const std::error_code error = create_folders(parent, result_.parents_created)) {
                fail(error, target_.substr(0, slash));
                return std::move(result_);
            }
        }
        if (const std::error_code error = make_folder(target_)) {
            fail(error, target_);
            return std::move(result_);
        }
        result_.target_created = true;
        windows::FileHandle folder = windows::open_folder_to_walk(source_);
        if (const std::error_code error = folder ? real_folder(folder.get()) : last_error()) {
            fail(error, source_);
            return std::move(result_);
        }
        push(std::move(folder), source_, target_, top);
        walk();
        return std::move(result_);
    }

private:
    // A file by its volume and file index.
    using FileKey = std::pair<DWORD, ULONGLONG>;

    struct Level {
        windows::FileHandle folder; // the source folder, held while the walk is in it
        windows::HandleListing listing;
        std::wstring source;
        std::wstring target;
        FILE_BASIC_INFO info;
    };

    void push(windows::FileHandle folder, const std::wstring& source, const std::wstring& target,
              const WIN32_FIND_DATAW& entry) {
        const HANDLE handle = folder.get();
        stack_.push_back(
            {std::move(folder), windows::HandleListing(handle), source, target, basic_info(entry)});
    }

    // The source folder `entry` of the folder `level` holds, opened relative to its
    // handle: a folder swapped for a link or junction since it was listed is refused,
    // never entered.
    std::error_code open_source_folder(const Level& level, const WIN32_FIND_DATAW& entry,
                                       windows::FileHandle& folder) {
        if (const std::error_code error =
                windows::open_child(level.folder.get(), entry.cFileName, windows::kFolderWalkAccess,
                                    windows::kHeldFolderSharing, folder)) {
            return error;
        }
        return real_folder(folder.get());
    }

    // Nothing when `folder` holds a real folder; else why it is not entered.
    static std::error_code real_folder(HANDLE folder) {
        return windows::holds_real_folder(folder)
                   ? std::error_code()
                   : make_error_code(FileErrc::moved_away); // swapped since it was listed
    }

    void walk() {
        WIN32_FIND_DATAW entry;
        while (!stack_.empty()) {
            if (stop_requested(progress_)) {
                fail(make_error_code(FileErrc::stopped), source_);
                stack_.clear();
                return;
            }
            Level& level = stack_.back();
            if (level.listing.next(entry)) {
                copy_entry(level, entry);
                continue;
            }
            if (level.listing.error()) {
                fail(level.listing.error(), level.source);
            }
            if (stack_.size() == 1 && !top_listed_) {
                top_listed_ = true;
                for (const WIN32_FIND_DATAW& loader_file : loader_files_) {
                    copy_entry(level, loader_file);
                }
            }
            finish_folder(level);
            stack_.pop_back();
        }
    }

    void copy_entry(const Level& level, const WIN32_FIND_DATAW& entry) {
        // A copy that a loader could see while it is made is not taken for a mod
        // before it is complete: the loaders' own files come last.
        if (stack_.size() == 1 && !top_listed_ &&
            !(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) &&
            is_loader_file(std::wstring_view(entry.cFileName))) {
            loader_files_.push_back(entry);
            return;
        }
        const std::wstring from = windows::join(level.source, entry.cFileName);
        const std::wstring to = windows::join(level.target, entry.cFileName);
        const DWORD attributes = entry.dwFileAttributes;
        std::error_code error;
        std::wstring failed = from;
        if (windows::is_link(entry)) {
            file_step();
            error = windows::copy_link(from, to);
        } else if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
            windows::FileHandle folder;
            error = open_source_folder(level, entry, folder);
            if (!error) {
                error = make_folder(to); // the step is make_folder's own
                failed = to;
            }
            if (!error) {
                push(std::move(folder), from, to, entry); // `level` is not used after this
            }
        } else {
            file_step();
            error = copy_file(from, to);
            failed = windows::target_refused(error) ? to : from;
        }
        if (error) {
            fail(error, failed);
        } else {
            // As the listing showed it before it was copied: a change since shows.
            result_.copied.add(windows::entry_key(from, source_), windows::entry_state(entry));
            if (windows::is_link(entry) || !(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
                advance(progress_, 1,
                        windows::is_link(entry) ? 0 : windows::entry_state(entry).size);
            }
        }
    }

    // A file with several names inside the mod keeps them: its first copy is made as
    // usual, later names become hard links to it. Only the source's own handle tells
    // how many names a file has, so each file is looked at once before it is copied.
    std::error_code copy_file(const std::wstring& from, const std::wstring& to) {
        const std::optional<FileKey> key = linked_file_key(from);
        if (key) {
            const auto first = first_copies_.find(*key);
            if (first != first_copies_.end() &&
                ::CreateHardLinkW(to.c_str(), first->second.c_str(), nullptr)) {
                return {};
            }
        }
        if (!::CopyFileExW(from.c_str(), to.c_str(), nullptr, nullptr, nullptr,
                           COPY_FILE_FAIL_IF_EXISTS)) {
            return last_error();
        }
        if (key) {
            first_copies_.try_emplace(*key, to);
        }
        return {};
    }

    // The volume and file index of a file with more than one name; nothing for a file
    // with one, or one that cannot be looked at (its copy then says why).
    static std::optional<FileKey> linked_file_key(const std::wstring& path) {
        const windows::FileHandle file = windows::open_entry(path, FILE_READ_ATTRIBUTES);
        BY_HANDLE_FILE_INFORMATION info{};
        if (!file || !::GetFileInformationByHandle(file.get(), &info) || info.nNumberOfLinks < 2) {
            return std::nullopt;
        }
        return FileKey{info.dwVolumeSerialNumber,
                       (static_cast<ULONGLONG>(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
    }

    // Times and attributes of a folder are set once its contents are in place, since
    // writing into it changes its times.
    void finish_folder(const Level& level) {
        file_step();
        const windows::FileHandle folder = windows::open_entry(level.target, FILE_WRITE_ATTRIBUTES);
        FILE_BASIC_INFO info = level.info;
        if (info.FileAttributes == 0) {
            info.FileAttributes = FILE_ATTRIBUTE_DIRECTORY;
        }
        if (!folder ||
            !::SetFileInformationByHandle(folder.get(), FileBasicInfo, &info, sizeof info)) {
            fail(last_error(), level.target);
        }
    }

    void fail(const std::error_code& error, const std::wstring& path) {
        result_.failures.push_back({error, windows::user_path(path)});
    }

    std::wstring source_;
    std::wstring target_;
    WorkProgress* progress_;
    std::vector<Level> stack_;
    std::map<FileKey, std::wstring> first_copies_; // files with more names
    std::vector<WIN32_FIND_DATAW> loader_files_;   // the top folder's, copied last
    bool top_listed_ = false;
    TreeCopy result_;
};

} // namespace

TreeCopy copy_tree(const fs::path& source, const fs::path& target, WorkProgress* progress) {
    return TreeCopier(source, target, progress).run();
}

} // namespace corvane::fileops
