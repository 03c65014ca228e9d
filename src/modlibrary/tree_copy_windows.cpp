#include "modlibrary/tree_copy.h"
#include "paths/fs_error.h"

#include <vector>

namespace corvane {

namespace fs = std::filesystem;

namespace {

void fail(TreeCopy& result, const std::error_code& error, const fs::path& path) {
    result.failures << describe_error(error, path);
}

void copy_entry(TreeCopy& result, const fs::directory_entry& entry, const fs::path& target,
                std::vector<std::pair<fs::path, fs::path>>& folders) {
    std::error_code error;
    const fs::file_status status = entry.symlink_status(error);
    if (error) {
        fail(result, error, entry.path());
    } else if (fs::is_symlink(status)) {
        fs::copy_symlink(entry.path(), target, error);
    } else if (fs::is_directory(status)) {
        if (fs::create_directory(target, error)) {
            folders.emplace_back(entry.path(), target);
        } else if (!error) {
            error = std::make_error_code(std::errc::file_exists);
        }
    } else if (fs::is_regular_file(status)) {
        // Never replaces: fails when the target exists.
        fs::copy_file(entry.path(), target, fs::copy_options::none, error);
    } else {
        error = std::make_error_code(std::errc::not_supported);
    }
    if (error) {
        fail(result, error, entry.path());
    }
}

} // namespace

// Windows keeps a file's times and attributes with CopyFileW, which copy_file uses.
TreeCopy copy_tree(const fs::path& source, const fs::path& target) {
    TreeCopy result;
    std::error_code error;
    fs::create_directories(target.parent_path(), error);
    if (error || !fs::create_directory(target, error)) {
        fail(result, error ? error : std::make_error_code(std::errc::file_exists), target);
        return result;
    }
    result.target_created = true;
    std::vector<std::pair<fs::path, fs::path>> folders = {{source, target}};
    while (!folders.empty()) {
        const auto [from, to] = folders.back();
        folders.pop_back();
        fs::directory_iterator it(from, error);
        for (; !error && it != fs::directory_iterator(); it.increment(error)) {
            copy_entry(result, *it, to / it->path().filename(), folders);
        }
        if (error) {
            fail(result, error, from);
            error.clear();
        }
    }
    return result;
}

} // namespace corvane
