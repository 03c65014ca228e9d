#include "modlibrary/mod_summary.h"

#include "modlibrary/beardlib_main.h"
#include "modlibrary/mod_definition.h"

namespace corvane {

ModSummary read_mod_summary(const std::filesystem::path& mod) {
    if (const auto definition = read_mod_definition(mod); definition && !definition->error) {
        return {definition->name, definition->version, definition->author, definition->description};
    }
    // A map or an override, or a BLT mod that BeardLib loads from its main.xml.
    if (const auto main = read_beardlib_main(mod)) {
        return {main->name, main->version, main->author, {}};
    }
    return {};
}

std::vector<ModSummary> read_mod_summaries(const ModListing& listing,
                                           const std::atomic<bool>& cancelled) {
    std::vector<ModSummary> summaries;
    summaries.reserve(listing.size());
    for (std::size_t id = 0; id < listing.size(); ++id) {
        if (cancelled.load()) {
            return {};
        }
        summaries.push_back(read_mod_summary(listing.path(id)));
    }
    return summaries;
}

} // namespace corvane
