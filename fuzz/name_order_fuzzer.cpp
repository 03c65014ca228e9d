// The case-blind order of mod names: sorted by key, and stable for equal keys.
#include "fuzz_check.h"
#include "modlibrary/name_order.h"
#include "paths/path_text.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // One name per line; the position is kept in the path to check stability.
    std::vector<std::filesystem::path> paths;
    std::string name;
    for (std::size_t i = 0; i <= size; ++i) {
        if (i == size || data[i] == '\n') {
            if (!name.empty() && name.find('/') == std::string::npos) {
                paths.emplace_back(std::to_string(paths.size()) + "/" + name);
            }
            name.clear();
        } else if (data[i] != '\0') {
            name += static_cast<char>(data[i]);
        }
    }
    const std::size_t count = paths.size();
    corvane::sort_case_blind(paths);
    FUZZ_CHECK(paths.size() == count);
    for (std::size_t i = 1; i < paths.size(); ++i) {
        const QByteArray before = corvane::case_blind_key(corvane::path_to_text(paths[i - 1].filename()));
        const QByteArray after = corvane::case_blind_key(corvane::path_to_text(paths[i].filename()));
        FUZZ_CHECK(before <= after);
        if (before == after) {
            FUZZ_CHECK(std::stoul(paths[i - 1].parent_path().string()) <
                       std::stoul(paths[i].parent_path().string()));
        }
    }
    return 0;
}
