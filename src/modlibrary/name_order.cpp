#include "modlibrary/name_order.h"

namespace corvane {

QByteArray case_blind_key(const QString& name) { return name.toLower().toUtf8(); }

} // namespace corvane
