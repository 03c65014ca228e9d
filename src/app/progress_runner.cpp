#include "app/progress_runner.h"

#include "app/dialogs.h"
#include "app/long_lists.h"
#include "app/long_work.h"

#include <QThread>

namespace corvane {

ProgressRunner::ProgressRunner(Dialogs& dialogs, QObject* parent)
    : QObject(parent), dialogs_(dialogs) {}

void ProgressRunner::run(const QString& title, bool can_stop,
                         const std::function<void(fileops::WorkProgress&)>& work) {
    const std::unique_ptr<ProgressWindow> window = dialogs_.progress_window(title, can_stop);
    run_long_work(*window, [&] { work(*window); });
}

ModLibrary::FailureHandler ProgressRunner::failure_box(const QString& verb) {
    return [this, verb](const FailedMod& mod) {
        const auto show = [&] {
            show_long_text(dialogs_, Dialogs::Box::Error, QStringLiteral("Error"),
                           QStringLiteral("Could not %1 %2:\n\n%3").arg(verb, mod.name, mod.error));
        };
        if (QThread::currentThread() == thread()) {
            show();
        } else {
            QMetaObject::invokeMethod(this, show, Qt::BlockingQueuedConnection);
        }
    };
}

} // namespace corvane
