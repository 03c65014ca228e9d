#pragma once

#include "modlibrary/mod_listing.h"

#include <QString>
#include <atomic>
#include <filesystem>
#include <vector>

namespace corvane {

// What a mod says of itself in one line of the list: the name, version and author
// its mod.txt (or, failing that, its main.xml) gives, and the description the
// filter also looks in. Empty where the mod says nothing.
struct ModSummary {
    QString name;
    QString version;
    QString author;
    QString description;
};

// Reads the summary of the mod folder `mod`. Only the definition files are read,
// never the rest of the folder, so a large map costs no more than a small mod.
ModSummary read_mod_summary(const std::filesystem::path& mod);

// The summary of every mod of `listing`, row for row; empty when `cancelled` was set
// before the end.
std::vector<ModSummary> read_mod_summaries(const ModListing& listing,
                                           const std::atomic<bool>& cancelled);

} // namespace corvane
