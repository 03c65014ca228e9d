#include "modinstall/install_plan.h"
#include "scenarios.h"

#include <archive.h>
#include <archive_entry.h>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace bench {

namespace fs = std::filesystem;

namespace {

constexpr int kLinks = 30000;

// A mod whose every file has a second name: a tar of it holds each file once and
// then a hard link to it.
void make_linked_mod(const fs::path& mod) {
    fs::create_directories(mod);
    std::ofstream(mod / "mod.txt") << "{\"name\": \"Linked\"}";
    for (int i = 0; i < kLinks; ++i) {
        const fs::path folder = mod / numbered("f", i / 1000);
        fs::create_directories(folder);
        const fs::path file = folder / numbered("t", i, ".texture");
        std::ofstream(file, std::ios::binary) << i;
        fs::create_hard_link(file, folder / numbered("t", i, ".copy"));
    }
}

// The headers read, each entry's name and link taken, and nothing else: what any
// tool listing the archive does.
std::size_t header_pass(const fs::path& archive) {
    struct archive* reader = archive_read_new();
    archive_read_support_format_all(reader);
    archive_read_support_filter_all(reader);
    if (archive_read_open_filename(reader, archive.c_str(), 1 << 16) != ARCHIVE_OK) {
        std::abort();
    }
    archive_entry* header = nullptr;
    std::size_t length = 0;
    while (archive_read_next_header(reader, &header) == ARCHIVE_OK) {
        const char* name = archive_entry_pathname_utf8(header);
        const char* link = archive_entry_hardlink_utf8(header);
        length += (name ? std::strlen(name) : 0) + (link ? std::strlen(link) : 0);
        archive_read_data_skip(reader);
    }
    archive_read_free(reader);
    return length;
}

void plan(const fs::path& archive) {
    const auto contents = corvane::read_archive_contents(archive);
    const auto planned =
        corvane::plan_install(std::get<corvane::ArchiveContents>(contents), "Linked");
    if (!std::holds_alternative<corvane::InstallPlan>(planned)) {
        std::fprintf(stderr, "planning refused: %s\n",
                     std::get<corvane::PlanRefusal>(planned).reason.c_str());
        std::abort();
    }
}

} // namespace

std::vector<Row> plan_scenarios(const fs::path& work) {
    std::fprintf(stderr, "planning a tar of 30,000 hard links\n");
    const fs::path source = fresh_folder(work, "plan-source");
    make_linked_mod(source / "Linked");
    const fs::path archive = work / "Linked.tar";
    run("bsdtar -cf " + quoted(archive) + " -C " + quoted(source) + " Linked");
    fs::remove_all(source);
    const auto nothing = [] {};
    std::size_t listed = 0;
    const double ours = median_seconds(5, nothing, [&] { plan(archive); });
    const double headers = median_seconds(5, nothing, [&] { listed = header_pass(archive); });
    fs::remove(archive);
    std::fprintf(stderr, "names and links listed: %zu bytes\n", listed);
    return {{QStringLiteral("read and plan a .tar of 30,000 files and 30,000 hard links"), ours,
             headers, QStringLiteral("libarchive header pass"), QStringLiteral("s"),
             QStringLiteral("<= 2x")}};
}

} // namespace bench
