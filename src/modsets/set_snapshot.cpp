#include "modsets/set_snapshot.h"

#include "modlibrary/beardlib_main.h"
#include "modlibrary/loader_folders.h"
#include "modlibrary/mod_definition.h"
#include "modlibrary/mod_library.h"
#include "modlibrary/name_order.h"
#include "modsets/set_format.h"

#include <QStringList>
#include <algorithm>

namespace corvane {

namespace {

bool is_loader_folder(const SelectedMod& mod) {
    return mod.type == ModType::BltMods && loader_folder(mod.name).has_value();
}

// What the mod says of itself, for the reader of the set.
void describe(SetEntry& entry, const SelectedMod& mod) {
    if (mod.type == ModType::BltMods) {
        const auto definition = read_mod_definition(mod.path);
        if (definition && !definition->error) {
            entry.name = definition->name;
            entry.version = definition->version;
            entry.update_id = definition->update_ids.join(QStringLiteral(", "));
            return;
        }
    }
    if (const auto main = read_beardlib_main(mod.path)) {
        entry.name = main->name;
        entry.version = main->version;
        entry.update_id = main->update_id;
    }
}

// Each type's row in the mod type table, the order of a set.
int table_rank(const std::vector<ModLocation>& table, ModType type) {
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].type == type) {
            return static_cast<int>(i);
        }
    }
    return static_cast<int>(table.size());
}

} // namespace

std::variant<std::vector<SelectedMod>, QString>
installed_mods(const std::filesystem::path& game_dir) {
    ModLibrary library;
    if (const auto failure = library.refresh(game_dir)) {
        return *failure;
    }
    std::vector<SelectedMod> mods;
    mods.reserve(library.listing().size());
    for (std::size_t id = 0; id < library.listing().size(); ++id) {
        SelectedMod mod = library.listing().selected(id);
        if (!is_loader_folder(mod)) {
            mods.push_back(std::move(mod));
        }
    }
    return mods;
}

SetSnapshot take_snapshot(const std::vector<SelectedMod>& mods) {
    struct Keyed {
        int rank;
        QByteArray key;
        bool disabled;
        const SelectedMod* mod;
    };
    const std::vector<ModLocation> table = default_mod_locations();
    std::vector<Keyed> order;
    SetSnapshot snapshot;
    for (const SelectedMod& mod : mods) {
        if (set_can_name(mod.name)) {
            order.push_back(
                {table_rank(table, mod.type), case_blind_key(mod.name), !mod.enabled, &mod});
        } else {
            snapshot.left_out.push_back(mod);
        }
    }
    // Names equal in case-blind order are ordered as written, and a mod in both
    // folders of its type comes enabled first, so that it is written once, enabled.
    std::sort(order.begin(), order.end(), [](const Keyed& a, const Keyed& b) {
        return std::tie(a.rank, a.key, a.mod->name, a.disabled) <
               std::tie(b.rank, b.key, b.mod->name, b.disabled);
    });
    for (const Keyed& keyed : order) {
        const SelectedMod& mod = *keyed.mod;
        if (!snapshot.entries.empty() && snapshot.entries.back().type == mod.type &&
            snapshot.entries.back().folder == mod.name) {
            continue;
        }
        SetEntry entry;
        entry.type = mod.type;
        entry.enabled = mod.enabled;
        entry.folder = mod.name;
        describe(entry, mod);
        snapshot.entries.push_back(std::move(entry));
    }
    return snapshot;
}

} // namespace corvane
