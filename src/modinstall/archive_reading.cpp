#include "modinstall/archive_reading.h"

#include "paths/path_text.h"

#include <cerrno>
#include <system_error>

namespace corvane {

namespace {

constexpr std::size_t kReadBlock = 1 << 20;

} // namespace

int open_archive(archive* reader, const std::filesystem::path& path) {
#ifdef _WIN32
    return archive_read_open_filename_w(reader, path.c_str(), kReadBlock);
#else
    return archive_read_open_filename(reader, path.c_str(), kReadBlock);
#endif
}

QString archive_failure(archive* handle, const QString& where) {
    const char* message = archive_error_string(handle);
    QString text = message ? QString::fromLocal8Bit(message) : QStringLiteral("Unknown error");
    // libarchive's own words ("Write failed") often leave out the system's reason.
    // EILSEQ and EINVAL are how it marks a damaged archive and its own misuse.
    if (const int number = archive_errno(handle);
        number > 0 && number != EILSEQ && number != EINVAL) {
        const QString system = QString::fromLocal8Bit(std::generic_category().message(number));
        if (!text.contains(system)) {
            text += QStringLiteral(": ") + system;
        }
    }
    return text + QStringLiteral(": ") + where;
}

std::string entry_name(archive_entry* entry) {
    if (const char* name = archive_entry_pathname_utf8(entry)) {
        return name;
    }
    const char* name = archive_entry_pathname(entry);
    return name ? name : "";
}

} // namespace corvane
