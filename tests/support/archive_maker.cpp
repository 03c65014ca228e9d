#include "support/archive_maker.h"

#include <archive.h>
#include <archive_entry.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace corvane::testing {

namespace {

mode_t mode_of(ArchiveItem::Type type) {
    switch (type) {
    case ArchiveItem::Type::Folder:
        return AE_IFDIR | 0755;
    case ArchiveItem::Type::Link:
        return AE_IFLNK | 0777;
    case ArchiveItem::Type::Fifo:
        return AE_IFIFO | 0644;
    case ArchiveItem::Type::Device:
        return AE_IFCHR | 0644;
    default:
        return AE_IFREG | 0644;
    }
}

void set_format(archive* writer, ArchiveFormat format) {
    switch (format) {
    case ArchiveFormat::Zip:
        archive_write_set_format_zip(writer);
        break;
    case ArchiveFormat::SevenZip:
        archive_write_set_format_7zip(writer);
        break;
    case ArchiveFormat::TarGz:
        archive_write_set_format_pax_restricted(writer);
        archive_write_add_filter_gzip(writer);
        break;
    }
}

} // namespace

void make_archive(const std::filesystem::path& path, ArchiveFormat format,
                  const std::vector<ArchiveItem>& items) {
    archive* writer = archive_write_new();
    set_format(writer, format);
    ASSERT_EQ(archive_write_open_filename(writer, path.c_str()), ARCHIVE_OK)
        << archive_error_string(writer);
    for (const ArchiveItem& item : items) {
        archive_entry* entry = archive_entry_new();
        archive_entry_copy_pathname(entry, item.name.c_str());
        archive_entry_set_mode(entry, mode_of(item.type));
        archive_entry_set_mtime(entry, 1'000'000'000, 0);
        if (item.type == ArchiveItem::Type::Link) {
            archive_entry_copy_symlink(entry, item.data.c_str());
        } else if (item.type == ArchiveItem::Type::HardLink) {
            archive_entry_copy_hardlink(entry, item.data.c_str());
        } else if (item.type == ArchiveItem::Type::Device) {
            archive_entry_set_rdev(entry, makedev(1, 3));
        }
        const bool has_data = item.type == ArchiveItem::Type::File;
        archive_entry_set_size(entry, has_data ? static_cast<la_int64_t>(item.data.size()) : 0);
        EXPECT_GE(archive_write_header(writer, entry), ARCHIVE_WARN)
            << item.name << ": " << archive_error_string(writer);
        if (has_data && !item.data.empty()) {
            archive_write_data(writer, item.data.data(), item.data.size());
        }
        archive_entry_free(entry);
    }
    EXPECT_EQ(archive_write_close(writer), ARCHIVE_OK) << archive_error_string(writer);
    archive_write_free(writer);
}

ArchiveItem file(std::string name, std::string data) {
    return {std::move(name), std::move(data), ArchiveItem::Type::File};
}

ArchiveItem folder(std::string name) { return {std::move(name), {}, ArchiveItem::Type::Folder}; }

ArchiveItem link(std::string name, std::string target) {
    return {std::move(name), std::move(target), ArchiveItem::Type::Link};
}

} // namespace corvane::testing
