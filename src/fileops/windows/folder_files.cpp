#include <windows.h>

#include "fileops/folder_files.h"

#include "fileops/file_text.h"

namespace corvane::fileops {

// Windows walks a path it is given far more cheaply than a POSIX kernel hands out
// descriptors, and a handle would keep the folder from being renamed: each file is
// read through its whole path.
FolderFiles::FolderFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}

FolderFiles::~FolderFiles() = default;

std::error_code FolderFiles::read(const std::filesystem::path& relative, std::size_t limit,
                                  std::string& text) const {
    return read_file_text_through_links(folder_ / relative, limit, text);
}

} // namespace corvane::fileops
