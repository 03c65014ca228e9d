#include "modlibrary/mod_scan.h"

#include "modlibrary/name_order.h"
#include "paths/fs_error.h"
#include "paths/path_text.h"

#include <algorithm>
#include <numeric>

namespace corvane {

namespace fs = std::filesystem;

namespace {

// Sorts by key once per name, not once per comparison.
void sort_case_blind(std::vector<fs::path>& mods) {
    std::vector<QByteArray> keys;
    keys.reserve(mods.size());
    for (const fs::path& mod : mods) {
        keys.push_back(case_blind_key(path_to_text(mod.filename())));
    }
    std::vector<std::size_t> order(mods.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    std::vector<fs::path> sorted;
    sorted.reserve(mods.size());
    for (std::size_t index : order) {
        sorted.push_back(std::move(mods[index]));
    }
    mods = std::move(sorted);
}

} // namespace

ModScan scan_mod_folder(const fs::path& folder) {
    ModScan scan;
    std::error_code error;
    if (!fs::exists(folder, error)) {
        return scan;
    }
    fs::directory_iterator it(folder, error);
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        std::error_code type_error;
        // The entry caches its type from the listing; only links are followed.
        if (it->is_directory(type_error)) {
            scan.mods.push_back(it->path());
        }
    }
    if (error) {
        scan.mods.clear();
        scan.error = describe_error(error, folder);
        return scan;
    }
    sort_case_blind(scan.mods);
    return scan;
}

} // namespace corvane
