#include "app/list_refresh.h"

#include "app/dialogs.h"

namespace corvane {

void show_listing_failure(Dialogs& dialogs, const QString& failure) {
    dialogs.error(QStringLiteral("Error"),
                  QStringLiteral("Could not list a mod folder:\n\n%1").arg(failure));
}

} // namespace corvane
