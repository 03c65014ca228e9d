#include "fileops/folder_files.h"

#include "fileops/posix/file_text_at.h"

#include <fcntl.h>
#include <unistd.h>

namespace corvane::fileops {

FolderFiles::FolderFiles(std::filesystem::path folder)
    : folder_(std::move(folder)),
      descriptor_(::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}

FolderFiles::~FolderFiles() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    }
}

std::error_code FolderFiles::read(const std::filesystem::path& relative, std::size_t limit,
                                  std::string& text) const {
    if (descriptor_ < 0) {
        return posix::read_file_text_at(AT_FDCWD, (folder_ / relative).c_str(), limit, text);
    }
    return posix::read_file_text_at(descriptor_, relative.c_str(), limit, text);
}

} // namespace corvane::fileops
