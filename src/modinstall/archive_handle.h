#pragma once

#include <archive.h>
#include <memory>

namespace corvane {

struct ArchiveReadCloser {
    void operator()(archive* handle) const { archive_read_free(handle); }
};
struct ArchiveWriteCloser {
    void operator()(archive* handle) const { archive_write_free(handle); }
};

using ArchiveReader = std::unique_ptr<archive, ArchiveReadCloser>;
using ArchiveWriter = std::unique_ptr<archive, ArchiveWriteCloser>;

// A reader of every format and filter libarchive knows.
inline ArchiveReader any_archive_reader() {
    ArchiveReader reader(archive_read_new());
    archive_read_support_filter_all(reader.get());
    archive_read_support_format_all(reader.get());
    return reader;
}

} // namespace corvane
