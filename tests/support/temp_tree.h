#pragma once

#include "support/qt_printing.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace corvane::testing {

// A temporary folder, removed with everything in it at the end of the test.
class TempTree {
public:
    TempTree();
    ~TempTree();

    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path operator/(const std::string& relative) const { return root_ / relative; }

    // Creates a folder (with parents) and returns its path.
    std::filesystem::path make_dir(const std::string& relative) const;
    // Writes a file (creating its parents) and returns its path.
    std::filesystem::path write_file(const std::string& relative, const std::string& content) const;

private:
    std::filesystem::path root_;
};

std::string read_file(const std::filesystem::path& path);

} // namespace corvane::testing
