#pragma once

#include "modlibrary/loader_folders.h"
#include "modlibrary/mod_problems.h"

#include <QString>

namespace corvane {

// One plain sentence that explains the mark on the mod folder `name`; empty for a
// mod without a problem.
QString problem_sentence(const ModProblem& problem, const QString& name);

// What moving or deleting one of the loader's own folders breaks.
QString loader_folder_role(LoaderFolder folder);

} // namespace corvane
