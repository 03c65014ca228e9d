#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <system_error>

namespace corvane::fileops {

// A folder whose small files are read by paths relative to it, as a list of mods reads
// each mod's description files: the folder's own path is walked once, not again for
// every file (on POSIX through the folder held open; elsewhere each path is joined to
// the folder's). A folder that cannot be opened is still asked through its path, so
// every read answers as read_file_text_through_links() would.
class FolderFiles {
public:
    explicit FolderFiles(std::filesystem::path folder);
    ~FolderFiles();
    FolderFiles(const FolderFiles&) = delete;
    FolderFiles& operator=(const FolderFiles&) = delete;

    const std::filesystem::path& folder() const { return folder_; }

    // read_file_text_through_links() for `relative`, below the folder.
    std::error_code read(const std::filesystem::path& relative, std::size_t limit,
                         std::string& text) const;

private:
    std::filesystem::path folder_;
    int descriptor_ = -1; // the folder held open, on POSIX
};

} // namespace corvane::fileops
