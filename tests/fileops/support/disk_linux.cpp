#include "support/disk.h"
#include "support/posix_disk.h"

#include <fcntl.h>
#include <fstream>
#include <linux/fs.h>
#include <sstream>
#include <stdexcept>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace corvane::fileops::testing {

namespace fs = std::filesystem;

namespace {

constexpr uid_t kNobody = 65534;

std::string describe(const fs::path& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
        return "unreadable";
    }
    const std::string time =
        std::to_string(st.st_mtim.tv_sec) + "." + std::to_string(st.st_mtim.tv_nsec);
    const std::string mode = std::to_string(st.st_mode & 07777);
    if (S_ISLNK(st.st_mode)) {
        return "link -> " + fs::read_symlink(path).string();
    }
    if (S_ISDIR(st.st_mode)) {
        return "folder " + mode + " " + time;
    }
    if (S_ISREG(st.st_mode)) {
        return "file " + mode + " " + time + " " + digest(read_file(path));
    }
    return "other";
}

class Fifo : public Uncopyable {};

class Immutable : public Pinned {
public:
    explicit Immutable(fs::path path) : path_(std::move(path)) {}
    ~Immutable() override { set_immutable(path_, false); }

private:
    fs::path path_;
};

class ReadOnlyFolder : public Pinned {
public:
    explicit ReadOnlyFolder(fs::path folder) : folder_(std::move(folder)) {
        fs::permissions(folder_, fs::perms(0555));
    }
    ~ReadOnlyFolder() override { fs::permissions(folder_, fs::perms(0755)); }

private:
    fs::path folder_;
};

} // namespace

void make_folders(const fs::path& path) { fs::create_directories(path); }

fs::path make_long_chain(const fs::path& top, std::size_t length) {
    make_folders(top);
    fs::path path = top;
    int fd = ::open(top.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    while (fd >= 0 && path.native().size() <= length) {
        ::mkdirat(fd, kChainFolder, 0755);
        const int next = ::openat(fd, kChainFolder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::close(fd);
        fd = next;
        path /= kChainFolder;
    }
    const int leaf = ::openat(fd, "leaf.txt", O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const bool written = leaf >= 0 && ::write(leaf, "bottom", 6) == 6;
    ::close(leaf);
    ::close(fd);
    if (!written) {
        throw std::runtime_error("cannot make a chain of folders in " + top.string());
    }
    return path / "leaf.txt";
}

void write_file(const fs::path& path, const std::string& content) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

std::optional<fs::path> other_file_system() {
    struct stat shm {
    }, temp{};
    if (::stat("/dev/shm", &shm) != 0 || ::stat(fs::temp_directory_path().c_str(), &temp) != 0 ||
        shm.st_dev == temp.st_dev || ::access("/dev/shm", W_OK) != 0) {
        return std::nullopt;
    }
    return fs::path("/dev/shm");
}

void set_old_time(const fs::path& path, int offset_seconds) {
    const long seconds = 1000000000L + offset_seconds;
    const struct timespec times[2] = {{seconds, 0}, {seconds, 123456789}};
    ::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW);
}

void make_read_only(const fs::path& file) { fs::permissions(file, fs::perms(0444)); }

bool make_folder_link(const fs::path& target, const fs::path& link) {
    std::error_code error;
    fs::create_directory_symlink(target, link, error);
    return !error;
}

bool make_file_link(const fs::path& target, const fs::path& link) {
    std::error_code error;
    fs::create_symlink(target, link, error);
    return !error;
}

bool is_read_only(const fs::path& file) {
    const auto permissions = fs::status(file).permissions();
    return (permissions & (fs::perms::owner_write | fs::perms::group_write |
                           fs::perms::others_write)) == fs::perms::none;
}

bool links_are_removable() { return true; }
bool links_are_copyable() { return true; }

std::unique_ptr<Uncopyable> make_uncopyable(const fs::path& path) {
    ::mkfifo(path.c_str(), 0644);
    return std::make_unique<Fifo>();
}

std::unique_ptr<Pinned> pin(const fs::path& path) {
    if (::geteuid() != 0) {
        return std::make_unique<ReadOnlyFolder>(path.parent_path());
    }
    if (set_immutable(path, true)) {
        return std::make_unique<Immutable>(path);
    }
    return nullptr;
}

Signature signature_of(const fs::path& root) {
    Signature signature;
    if (!entry_exists(root)) {
        return signature;
    }
    signature["."] = describe(root);
    if (!fs::is_directory(fs::symlink_status(root))) {
        return signature;
    }
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator();
         ++it) {
        signature[it->path().lexically_relative(root).generic_string()] = describe(it->path());
    }
    return signature;
}

bool entry_exists(const fs::path& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

bool running_as_root() { return ::geteuid() == 0; }

void give_to_nobody(const fs::path& root) {
    ::lchown(root.c_str(), kNobody, kNobody);
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator();
         ++it) {
        ::lchown(it->path().c_str(), kNobody, kNobody);
    }
}

int run_as_nobody(const std::function<int()>& body) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) {
            ::_exit(125);
        }
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

bool set_immutable(const fs::path& path, bool immutable) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = immutable ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

} // namespace corvane::fileops::testing
