#pragma once

#include "app/progress_window.h"
#include "modsets/set_plan.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace corvane {

// How the player answers the preview of a set.
enum class SetAnswer {
    Cancel,                 // nothing moves
    Apply,                  // mods the set does not name stay as they are
    ApplyAndDisableUnnamed, // enabled mods the set does not name are disabled too
};

// How the player answers the question whether an installed mod is replaced by the one
// being installed.
enum class ReplaceAnswer {
    Replace,  // the new version takes the installed one's place
    KeepBoth, // the new one is installed beside it, under a free name
    Cancel,   // nothing of the archive is installed
};

// Every message box, chooser and progress window goes through this, so tests can
// answer them in advance and read back what was shown.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    virtual void information(const QString& title, const QString& text) = 0;
    virtual void warning(const QString& title, const QString& text) = 0;
    virtual void error(const QString& title, const QString& text) = 0;
    // True when the user answers yes.
    virtual bool ask_yes_no(const QString& title, const QString& text) = 0;
    // The chosen folder, or an empty text when the user cancels.
    virtual QString choose_folder(const QString& title) = 0;
    // The chosen archives, or none when the user cancels.
    virtual QStringList choose_archives(const QString& title) = 0;
    // One of `options`, `proposed` preselected; nothing when the user cancels.
    virtual std::optional<int> choose_option(const QString& title, const QString& text,
                                             const QStringList& options, int proposed) = 0;
    // Where to save a mod set (a .corvane-set or .txt file), or an empty text when the
    // user cancels.
    virtual QString choose_set_to_save(const QString& title) = 0;
    // The set file to apply, or an empty text when the user cancels.
    virtual QString choose_set_to_open(const QString& title) = 0;
    // Shows what applying the set from `source` would change and asks whether to.
    virtual SetAnswer preview_set(const QString& source, const SetPlan& plan) = 0;
    // The window that shows long work titled `title` while it runs; with `can_stop`,
    // it offers to stop the work.
    virtual std::unique_ptr<ProgressWindow> progress_window(const QString& title,
                                                            bool can_stop) = 0;

    // Long lists of names (skipped mods, failures, leftovers): a short text, with the
    // whole list a button away.
    enum class Box { Information, Warning, Error, Question };
    // A box of `kind` showing `text`, with `details` under its details; true when a
    // question is answered yes.
    virtual bool box_with_details(Box kind, const QString& title, const QString& text,
                                  const QString& details) = 0;
    // `text` above the whole of `details`, to read, select and copy.
    virtual void show_details(const QString& title, const QString& text,
                              const QString& details) = 0;

    // Updating a mod by installing it: asks whether the installed mod is replaced,
    // with Replace, Keep Both and Cancel.
    virtual ReplaceAnswer ask_replace(const QString& title, const QString& text) = 0;
};

} // namespace corvane
