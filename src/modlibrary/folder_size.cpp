#include "modlibrary/folder_size.h"

#include "paths/fs_error.h"

namespace corvane {

namespace fs = std::filesystem;

FolderSize measure_folder(const fs::path& folder) {
    FolderSize size;
    std::error_code error;
    const auto note = [&](const fs::path& where) {
        if (!size.error) {
            size.error = describe_error(error, where);
        }
    };
    fs::recursive_directory_iterator it(folder, error);
    if (error) {
        note(folder);
        return size;
    }
    // An entry that cannot be opened ends the walk (the iterator becomes the end), so
    // the counts are then those of what was read before it.
    fs::path last = folder;
    for (; it != fs::recursive_directory_iterator(); it.increment(error)) {
        last = it->path();
        const fs::file_status status = it->symlink_status(error);
        if (error) {
            note(it->path());
            error.clear();
            continue;
        }
        if (fs::is_regular_file(status)) {
            ++size.files;
            const std::uintmax_t bytes = it->file_size(error);
            if (error) {
                note(it->path());
                error.clear();
                continue;
            }
            size.bytes += bytes;
        }
    }
    if (error) {
        note(last);
    }
    return size;
}

} // namespace corvane
