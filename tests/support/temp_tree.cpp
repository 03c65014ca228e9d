#include "support/temp_tree.h"

#include "modlibrary/tree_removal.h"

#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace corvane::testing {

namespace fs = std::filesystem;

namespace {

// Restores write and search rights everywhere below `root`, so that tests that take
// them away do not leave folders behind.
void make_removable(const fs::path& root) {
    std::error_code error;
    fs::permissions(root, fs::perms::owner_all, fs::perm_options::add | fs::perm_options::nofollow,
                    error);
    for (auto it = fs::recursive_directory_iterator(
             root, fs::directory_options::skip_permission_denied, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        if (it->is_directory(error) && !it->is_symlink(error)) {
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, error);
        }
    }
}

} // namespace

TempTree::TempTree() {
    std::random_device random;
    const fs::path base = fs::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path candidate = base / ("corvane-test-" + std::to_string(random()));
        if (fs::create_directory(candidate)) {
            root_ = candidate;
            return;
        }
    }
    throw std::runtime_error("cannot create a temporary folder");
}

TempTree::~TempTree() {
    make_removable(root_);
    // Through folder descriptors, so trees deeper than a path can name go too.
    if (remove_tree(root_, ReadOnlyFolders::MakeWritable)) {
        std::error_code error;
        fs::remove_all(root_, error);
    }
}

fs::path TempTree::make_dir(const std::string& relative) const {
    const fs::path path = root_ / relative;
    fs::create_directories(path);
    return path;
}

fs::path TempTree::write_file(const std::string& relative, const std::string& content) const {
    const fs::path path = root_ / relative;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
    return path;
}

std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

} // namespace corvane::testing
