#include "modchecks/identity_clashes.h"

#include <map>

namespace corvane {

namespace {

using Holders = std::map<QString, std::vector<std::size_t>>;

void add(Holders& holders, const QString& value, std::size_t id) {
    std::vector<std::size_t>& mods = holders[value];
    if (!value.isEmpty() && (mods.empty() || mods.back() != id)) {
        mods.push_back(id);
    }
}

void report(IdentityClash clash, const Holders& holders, std::vector<IdentityFinding>& out) {
    for (const auto& [value, mods] : holders) {
        if (mods.size() > 1) {
            out.push_back({clash, value, mods});
        }
    }
}

} // namespace

std::vector<IdentityFinding> find_identity_clashes(const ModSet& set) {
    Holders names;
    Holders update_ids;
    Holders asset_update_ids;
    for (std::size_t id = 0; id < set.mods.size(); ++id) {
        const ModEntry& mod = set.mods[id];
        if (!mod.enabled) {
            continue;
        }
        if (is_blt_mod(mod)) {
            add(names, blt_name(mod), id);
            if (mod.definition) {
                for (const QString& update : mod.definition->update_ids) {
                    add(update_ids, update, id);
                }
            }
        }
        if (beardlib_reads_main(mod)) {
            add(asset_update_ids, mod.main->update_id, id);
        }
    }
    std::vector<IdentityFinding> findings;
    report(IdentityClash::SameName, names, findings);
    report(IdentityClash::SameUpdateId, update_ids, findings);
    report(IdentityClash::SameAssetUpdatesId, asset_update_ids, findings);
    return findings;
}

} // namespace corvane
