// An archive's headers and the plan made from them: whatever the bytes, every part
// lands inside its own mod folder and every entry it keeps is one that was checked.
#include "fuzz_check.h"
#include "modinstall/install_plan.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto contents = corvane::read_archive_contents(data, size);
    const auto* read = std::get_if<corvane::ArchiveContents>(&contents);
    if (!read) {
        return 0;
    }
    const auto plan = corvane::plan_install(*read, "archive");
    const auto* planned = std::get_if<corvane::InstallPlan>(&plan);
    if (!planned) {
        FUZZ_CHECK(!std::get<corvane::PlanRefusal>(plan).reason.empty());
        return 0;
    }
    FUZZ_CHECK(!planned->parts.empty());
    FUZZ_CHECK(planned->files > 0);
    for (const corvane::PlannedMod& part : planned->parts) {
        // The folder's name is one clean component: no separator, no dot entry.
        const auto name = corvane::clean_entry_path(part.name);
        const auto* components = std::get_if<corvane::EntryPath>(&name);
        FUZZ_CHECK(part.name == "archive" ||
                   (components && components->size() == 1 && components->front() == part.name));
        FUZZ_CHECK(part.type == corvane::ModType::BltMods ||
                   part.type == corvane::ModType::ModOverrides ||
                   part.type == corvane::ModType::BeardLibMaps);
    }
    // Every entry below a part passed the name checks, so none is refused now.
    for (const corvane::ArchiveEntry& entry : read->entries) {
        FUZZ_CHECK(
            std::holds_alternative<corvane::EntryPath>(corvane::clean_entry_path(entry.name)));
    }
    return 0;
}
