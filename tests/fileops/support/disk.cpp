#include "support/disk.h"

#include "fileops/tree_removal.h"

#include <cstdint>
#include <random>
#include <stdexcept>

namespace corvane::fileops::testing {

namespace fs = std::filesystem;

Scratch::Scratch(const fs::path& base) {
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path candidate = base / ("corvane-fileops-" + std::to_string(random()));
        std::error_code error;
        if (fs::create_directory(candidate, error)) {
            root_ = candidate;
            return;
        }
    }
    throw std::runtime_error("cannot create a scratch folder in " + base.string());
}

// Through folder descriptors, so trees deeper than a path can name go too, and
// folders whose rights a test took away are given them back on the way.
Scratch::~Scratch() { remove_tree(root_, ReadOnlyFolders::MakeWritable); }

fs::path Scratch::make_dir(const std::string& relative) const {
    const fs::path path = root_ / relative;
    make_folders(path);
    return path;
}

fs::path Scratch::write_file(const std::string& relative, const std::string& content) const {
    const fs::path path = root_ / relative;
    testing::write_file(path, content);
    return path;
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

std::string digest(const std::string& content) {
    if (content.size() <= 64) {
        return content;
    }
    std::uint64_t hash = 14695981039346656037ULL; // FNV-1a
    for (const unsigned char c : content) {
        hash = (hash ^ c) * 1099511628211ULL;
    }
    return std::to_string(content.size()) + " bytes, checksum " + std::to_string(hash);
}

} // namespace corvane::fileops::testing
