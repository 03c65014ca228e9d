#include "modlibrary/name_order.h"

#include "paths/path_text.h"

#include <algorithm>
#include <numeric>

namespace corvane {

namespace fs = std::filesystem;

QByteArray case_blind_key(const QString& name) { return name.toLower().toUtf8(); }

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

} // namespace corvane
