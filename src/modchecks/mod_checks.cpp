#include "modchecks/mod_checks.h"

namespace corvane {

ModCheckResults run_mod_checks(const std::filesystem::path& game, const Platform& platform,
                               const std::atomic<bool>& cancelled) {
    ModCheckResults results;
    results.set = read_mod_set(game, cancelled);
    if (cancelled.load(std::memory_order_relaxed)) {
        results.cancelled = true;
        return results;
    }
    results.loader = check_loader_health(results.set, platform);
    results.profile = read_in_game_profile(game);
    results.dependencies = find_unmet_dependencies(results.set, results.profile);
    if (results.profile) {
        results.switched_off = find_switched_off(results.set, *results.profile);
    }
    results.identities = find_identity_clashes(results.set);
    results.log = read_loader_log(game);
    results.conflicts = find_asset_conflicts(results.set, cancelled);
    results.cancelled = results.conflicts.cancelled;
    return results;
}

} // namespace corvane
