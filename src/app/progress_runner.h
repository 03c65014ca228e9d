#pragma once

#include "fileops/work_progress.h"
#include "modlibrary/mod_library.h"

#include <QObject>
#include <QString>
#include <functional>

namespace corvane {

class Dialogs;

// Runs the long work of the mod actions off the GUI thread behind a progress
// window, and shows the failures it meets as they happen.
class ProgressRunner : public QObject {
    Q_OBJECT

public:
    explicit ProgressRunner(Dialogs& dialogs, QObject* parent = nullptr);

    // Runs `work` with a progress window titled `title`, shown only when the work
    // lasts; `can_stop` offers to stop it.
    void run(const QString& title, bool can_stop,
             const std::function<void(fileops::WorkProgress&)>& work);
    // Shows the error box for one mod that could not be `verb`-ed; safe to call from
    // the thread of long work, which waits until the box is closed.
    ModLibrary::FailureHandler failure_box(const QString& verb);

private:
    Dialogs& dialogs_;
};

} // namespace corvane
