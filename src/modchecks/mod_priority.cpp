#include "modchecks/mod_priority.h"

namespace corvane {

std::optional<ModPriority> mod_priority(const ModEntry& mod) {
    if (is_blt_mod(mod)) {
        if (mod.definition && mod.definition->priority) {
            return ModPriority{*mod.definition->priority, true};
        }
        return ModPriority{0, false};
    }
    if (beardlib_reads_main(mod)) {
        bool ok = false;
        const double value = mod.main->priority.trimmed().toDouble(&ok);
        return ok ? ModPriority{value, true} : ModPriority{1, false};
    }
    return std::nullopt;
}

} // namespace corvane
