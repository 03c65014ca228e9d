#include "support/disk.h"

#include "fileops/tree_removal.h"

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

Scratch::~Scratch() { remove_tree(root_, ReadOnlyFolders::MakeWritable); }

} // namespace corvane::fileops::testing
