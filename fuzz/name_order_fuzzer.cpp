// The case-blind order of mod names must equal a plain stable sort by the full
// Unicode key: this checks the ASCII shortcut, the ordering and the stability. Names
// are decoded for sorting with replacement characters (not as they are shown, with
// escapes), so bytes that are not UTF-8 sort after every letter.
#include "fuzz_check.h"
#include "modlibrary/name_order.h"

#include <QString>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    corvane::fileops::NameList names;
    std::vector<std::string> plain;
    std::string name;
    for (std::size_t i = 0; i <= size; ++i) { // one name per line
        if (i == size || data[i] == '\n') {
            names.add(name);
            plain.push_back(name);
            name.clear();
        } else {
            name += static_cast<char>(data[i]);
        }
    }
    std::stable_sort(plain.begin(), plain.end(), [](const std::string& a, const std::string& b) {
        return corvane::case_blind_key(QString::fromUtf8(a.data(), qsizetype(a.size()))) <
               corvane::case_blind_key(QString::fromUtf8(b.data(), qsizetype(b.size())));
    });
    const corvane::fileops::NameList sorted = corvane::sorted_case_blind(names);
    FUZZ_CHECK(sorted.size() == plain.size());
    for (std::size_t i = 0; i < plain.size(); ++i) {
        FUZZ_CHECK(std::string(sorted[i]) == plain[i]);
    }
    return 0;
}
