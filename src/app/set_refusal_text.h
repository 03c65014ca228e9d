#pragma once

#include "modsets/set_format.h"

#include <QString>

namespace corvane {

// Why a set was refused, in one sentence that starts with its line number.
QString refusal_sentence(const SetRefusal& refusal);

} // namespace corvane
