#include "fileops/mount_points.h"

#include "fileops/posix/unique_fd.h"

#include <cerrno>
#include <fcntl.h>
#include <mutex>
#include <optional>
#include <poll.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace corvane::fileops {

namespace fs = std::filesystem;

namespace posix {

namespace {

// A mount point as /proc writes it: space, tab, newline and backslash as \ooo.
std::string unescaped(const std::string& field) {
    std::string text;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size() && field[i + 1] >= '0' &&
            field[i + 1] <= '7') {
            text += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 +
                                      (field[i + 3] - '0'));
            i += 3;
        } else {
            text += field[i];
        }
    }
    return text;
}

// The process's mount table, read again only when the kernel says it changed (a
// mount table file polls as changed after any mount or unmount), so a move of many
// mods reads it once.
class MountTable {
public:
    template <typename Visit> void each_point(Visit visit) {
        std::lock_guard lock(mutex_);
        refresh();
        for (const std::string& point : points_) {
            visit(point);
        }
    }

private:
    void refresh() {
        if (owner_ != ::getpid()) { // a forked child shares the file and its change mark
            file_.reset(::open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC));
            owner_ = ::getpid();
            return read();
        }
        struct pollfd changed {
            file_.get(), POLLPRI, 0
        };
        if (!file_ || (::poll(&changed, 1, 0) > 0 && (changed.revents & (POLLPRI | POLLERR)))) {
            read();
        }
    }

    void read() {
        points_.clear();
        if (!file_ || ::lseek(file_.get(), 0, SEEK_SET) != 0) {
            return;
        }
        std::string text;
        char buffer[16384];
        for (ssize_t got; (got = ::read(file_.get(), buffer, sizeof buffer)) > 0;) {
            text.append(buffer, static_cast<std::size_t>(got));
        }
        // Each line: id, parent id, device, root, mount point, ...
        for (std::size_t line = 0; line < text.size();) {
            const std::size_t end = std::min(text.find('\n', line), text.size());
            std::size_t field = line;
            for (int skip = 0; skip < 4 && field < end; ++skip) {
                field = text.find(' ', field) + 1;
            }
            const std::size_t field_end = std::min(text.find(' ', field), end);
            if (field > line && field < field_end) {
                points_.push_back(unescaped(text.substr(field, field_end - field)));
            }
            line = end + 1;
        }
    }

    std::mutex mutex_;
    UniqueFd file_;
    pid_t owner_ = 0;
    std::vector<std::string> points_;
};

// The folder's own path, links on the way resolved, as the mount table names places;
// nothing for a link or what cannot be opened.
std::optional<std::string> real_path(const fs::path& folder) {
    const UniqueFd fd(::open(folder.c_str(), O_PATH | O_NOFOLLOW | O_DIRECTORY | O_CLOEXEC));
    if (!fd) {
        return std::nullopt;
    }
    std::string path(4096, '\0');
    const std::string self = "/proc/self/fd/" + std::to_string(fd.get());
    const ssize_t length = ::readlink(self.c_str(), path.data(), path.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= path.size()) {
        return std::nullopt;
    }
    path.resize(static_cast<std::size_t>(length));
    return path;
}

// Whether `point` has the component `name`: a mount point inside a folder has the
// folder's own name on its way (a name is never a link here, as a link is refused).
bool passes_through(const std::string& point, const std::string& name) {
    for (std::size_t at = point.find(name); at != std::string::npos;
         at = point.find(name, at + 1)) {
        const std::size_t end = at + name.size();
        if (at > 0 && point[at - 1] == '/' && (end == point.size() || point[end] == '/')) {
            return true;
        }
    }
    return false;
}

} // namespace

} // namespace posix

FileFailures mounts_within(const fs::path& folder) {
    static posix::MountTable table;
    // Only mount points that pass through a folder of this name are looked at closely,
    // so a move of many mods costs a look at the table each, not a path lookup.
    const std::string name = folder.filename().native();
    std::vector<std::string> candidates;
    table.each_point([&](const std::string& point) {
        if (name.empty() || posix::passes_through(point, name)) {
            candidates.push_back(point);
        }
    });
    if (candidates.empty()) {
        return {};
    }
    const auto real = posix::real_path(folder);
    if (!real) {
        return {};
    }
    const std::string prefix = real->back() == '/' ? *real : *real + '/';
    FileFailures mounts;
    for (const std::string& point : candidates) {
        if (point == *real) {
            mounts.push_back({make_error_code(FileErrc::mount_point), folder});
        } else if (point.compare(0, prefix.size(), prefix) == 0) {
            mounts.push_back({make_error_code(FileErrc::mount_point),
                              folder / fs::path(point.substr(prefix.size()))});
        }
    }
    return mounts;
}

} // namespace corvane::fileops
