#include "modinstall/archive_paths.h"

#include <archive_entry.h>

namespace corvane {

int open_archive_file(archive* reader, const std::filesystem::path& path, std::size_t block) {
    return archive_read_open_filename_w(reader, path.c_str(), block);
}

void set_entry_path(archive_entry* entry, const std::filesystem::path& path) {
    archive_entry_copy_pathname_w(entry, path.c_str());
}

void set_hard_link(archive_entry* entry, const std::filesystem::path& path) {
    archive_entry_copy_hardlink_w(entry, path.c_str());
}

} // namespace corvane
