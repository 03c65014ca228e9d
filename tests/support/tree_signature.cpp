#include "support/tree_signature.h"

#include "support/temp_tree.h"

#include <fcntl.h>
#include <fstream>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace corvane::testing {

namespace fs = std::filesystem;

namespace {

constexpr uid_t kNobody = 65534;

std::string describe(const fs::path& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
        return "unreadable";
    }
    std::string text = std::to_string(st.st_mode & 07777) + " " +
                       std::to_string(st.st_mtim.tv_sec) + "." +
                       std::to_string(st.st_mtim.tv_nsec) + " ";
    if (S_ISLNK(st.st_mode)) {
        return "link -> " + fs::read_symlink(path).string() + " " +
               std::to_string(st.st_mtim.tv_sec);
    }
    if (S_ISDIR(st.st_mode)) {
        return "dir " + text;
    }
    if (S_ISREG(st.st_mode)) {
        return "file " + text + read_file(path);
    }
    return "other " + text;
}

void set_time(const fs::path& path, long seconds) {
    const struct timespec times[2] = {{seconds, 0}, {seconds, 123456789}};
    ::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW);
}

} // namespace

TreeSignature signature_of(const fs::path& root) {
    TreeSignature signature;
    if (!fs::exists(fs::symlink_status(root))) {
        return signature;
    }
    signature["."] = describe(root);
    if (!fs::is_directory(fs::symlink_status(root))) {
        return signature;
    }
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator();
         ++it) {
        signature[it->path().lexically_relative(root).string()] = describe(it->path());
    }
    return signature;
}

void make_sample_mod(const fs::path& mod, const fs::path& outside) {
    fs::create_directories(mod / "lua" / "deep" / "deeper");
    fs::create_directories(mod / "empty");
    fs::create_directories(mod / "locked");
    fs::create_directories(outside);
    std::ofstream(mod / "mod.txt") << "{ \"name\": \"Sample\" }";
    std::ofstream(mod / "lua" / "main.lua") << std::string(200000, 'x');
    std::ofstream(mod / "lua" / "deep" / "deeper" / "tiny") << "t";
    std::ofstream(mod / "locked" / "inside") << "kept";
    std::ofstream(outside / "shared.txt") << "outside the mod";
    fs::create_symlink(outside / "shared.txt", mod / "link_out");
    fs::create_symlink(outside, mod / "lua" / "link_dir_out");
    fs::create_symlink("no/such/target", mod / "dangling");
    fs::permissions(mod / "mod.txt", fs::perms(0640));
    fs::permissions(mod / "lua" / "main.lua", fs::perms(0751));
    fs::permissions(mod / "locked" / "inside", fs::perms(0400));
    set_time(mod / "link_out", 1000000000);
    set_time(mod / "mod.txt", 1100000000);
    set_time(mod / "locked" / "inside", 1200000000);
    set_time(mod / "lua" / "deep" / "deeper", 1300000000);
    set_time(mod / "empty", 1400000000);
    fs::permissions(mod / "locked", fs::perms(0555));
    set_time(mod / "locked", 1500000000);
    set_time(mod, 1600000000);
}

fs::path make_deep_tree(const fs::path& root, int depth) {
    fs::create_directories(root);
    int fd = ::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (int level = 0; level < depth && fd >= 0; ++level) {
        ::mkdirat(fd, "d", 0755);
        const int next = ::openat(fd, "d", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::close(fd);
        fd = next;
    }
    const int leaf = ::openat(fd, "leaf", O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const bool written = leaf >= 0 && ::write(leaf, "bottom", 6) == 6;
    ::close(leaf);
    ::close(fd);
    return written ? root : fs::path();
}

std::string read_deep_leaf(const fs::path& root, int depth) {
    int fd = ::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (int level = 0; level < depth && fd >= 0; ++level) {
        const int next = ::openat(fd, "d", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::close(fd);
        fd = next;
    }
    const int leaf = ::openat(fd, "leaf", O_RDONLY | O_CLOEXEC);
    ::close(fd);
    char buffer[16] = {};
    const ssize_t n = leaf >= 0 ? ::read(leaf, buffer, sizeof buffer) : -1;
    ::close(leaf);
    return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string();
}

void make_link_mod(const fs::path& real, const fs::path& link, const std::string& file,
                   const std::string& content) {
    fs::create_directories(real);
    std::ofstream(real / file) << content;
    fs::create_directories(link.parent_path());
    fs::create_directory_symlink(real, link);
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

std::vector<fs::path> files_named(const fs::path& root, const std::string& name) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.path().filename() == name) {
            found.push_back(entry.path());
        }
    }
    return found;
}

} // namespace corvane::testing
