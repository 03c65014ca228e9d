#pragma once

#include "modchecks/asset_conflicts.h"
#include "modchecks/dependencies.h"
#include "modchecks/identity_clashes.h"
#include "modchecks/in_game_state.h"
#include "modchecks/loader_health.h"
#include "modchecks/mod_set.h"

#include <QString>

namespace corvane {

// The words the player reads for each finding of the mod checks, all made here.
QString machine_text(PeMachine machine);
QString loader_finding_text(const LoaderFinding& finding, const ModSet& set);
QString unmet_dependency_text(const UnmetDependency& unmet, const ModSet& set);
QString switched_off_text(const SwitchedOffInGame& off);
QString conflict_order_text(ConflictOrder order);
QString shared_file_text(const SharedFile& file, const ModSet& set);
QString asset_count_text(const ModAssetCount& count);
QString identity_text(const IdentityFinding& finding, const ModSet& set);
QString log_mention_text(const QString& folder);

} // namespace corvane
