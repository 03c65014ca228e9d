#include "support/sample_mod.h"

#include "support/disk.h"

#include <string>

namespace corvane::fileops::testing {

namespace fs = std::filesystem;

void make_sample_mod(const fs::path& mod) {
    write_file(mod / "mod.txt", "{ \"name\": \"Sample\" }");
    write_file(mod / "lua/main.lua", std::string(200000, 'x'));
    write_file(mod / "lua/deep/tiny", "t");
    write_file(mod / "lua/read_only.txt", "do not edit");
    make_folders(mod / "empty");
    int offset = 0;
    for (const char* file : {"mod.txt", "lua/main.lua", "lua/deep/tiny", "lua/read_only.txt"}) {
        set_old_time(mod / file, ++offset);
    }
    make_read_only(mod / "lua/read_only.txt");
    // Folders last, deepest first, since filling a folder changes its time.
    for (const char* folder : {"lua/deep", "lua", "empty", "."}) {
        set_old_time(mod / folder, ++offset);
    }
}

} // namespace corvane::fileops::testing
