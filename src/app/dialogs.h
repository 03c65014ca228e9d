#pragma once

#include <QString>

namespace corvane {

// Every message box and the folder chooser go through this, so tests can answer
// them in advance and read back what was shown.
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
};

} // namespace corvane
