// The normal form of paths, on both flavours: never empty, and stable when applied again.
#include "fuzz_check.h"
#include "paths/path_form.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view path(reinterpret_cast<const char*>(data), size);
    for (const auto flavour : {corvane::PathFlavour::Posix, corvane::PathFlavour::Windows}) {
        const std::string normal = corvane::normal_form(path, flavour);
        FUZZ_CHECK(!normal.empty());
        FUZZ_CHECK(corvane::normal_form(normal, flavour) == normal);
        if (flavour == corvane::PathFlavour::Windows) {
            FUZZ_CHECK(normal.find('/') == std::string::npos);
        }
        FUZZ_CHECK(normal.size() <= path.size() + 2);
    }
    return 0;
}
