#include "modsets/set_plan.h"

#include <map>
#include <tuple>

namespace corvane {

std::vector<SelectedMod> SetPlan::disabling(bool disable_unnamed) const {
    std::vector<SelectedMod> mods = to_disable;
    if (disable_unnamed) {
        for (const SelectedMod& mod : unnamed) {
            if (mod.enabled) {
                mods.push_back(mod);
            }
        }
    }
    return mods;
}

SetPlan plan_set(const std::vector<SetEntry>& entries, const std::vector<SelectedMod>& installed) {
    // Each installed mod by type and folder; a mod may sit in both folders of its type.
    std::multimap<std::tuple<ModType, QString>, const SelectedMod*> copies;
    for (const SelectedMod& mod : installed) {
        copies.emplace(std::tuple(mod.type, mod.name), &mod);
    }
    SetPlan plan;
    std::map<std::tuple<ModType, QString>, bool> named;
    for (const SetEntry& entry : entries) {
        const auto key = std::tuple(entry.type, entry.folder);
        named[key] = true;
        const auto [first, last] = copies.equal_range(key);
        if (first == last) {
            if (entry.enabled) {
                plan.missing.push_back(entry);
            }
            continue;
        }
        const SelectedMod* other_state = nullptr;
        bool in_state = false;
        for (auto it = first; it != last; ++it) {
            in_state = in_state || it->second->enabled == entry.enabled;
            other_state = it->second->enabled == entry.enabled ? other_state : it->second;
        }
        if (!in_state) {
            (entry.enabled ? plan.to_enable : plan.to_disable).push_back(*other_state);
        }
    }
    for (const SelectedMod& mod : installed) {
        if (!named.count(std::tuple(mod.type, mod.name))) {
            plan.unnamed.push_back(mod);
        }
    }
    return plan;
}

SetApplication apply_set_plan(const ModLibrary& library, const SetPlan& plan,
                              const std::filesystem::path& game_dir, bool disable_unnamed,
                              const ModLibrary::FailureHandler& on_failure,
                              fileops::WorkProgress* progress) {
    SetApplication done;
    done.disabled =
        library.move_mods(plan.disabling(disable_unnamed), game_dir, false, on_failure, progress);
    if (!done.disabled.stopped) {
        done.enabled = library.move_mods(plan.to_enable, game_dir, true, on_failure, progress);
    }
    return done;
}

} // namespace corvane
