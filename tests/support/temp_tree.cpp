#include "support/temp_tree.h"

#include "fileops/tree_removal.h"

#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace corvane::testing {

namespace fs = std::filesystem;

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
    // Through folder descriptors, so trees deeper than a path can name go too, and
    // folders whose rights a test took away are given them back on the way.
    if (!fileops::remove_tree(root_, fileops::ReadOnlyFolders::MakeWritable).empty()) {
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
