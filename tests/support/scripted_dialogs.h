#pragma once

#include "app/dialogs.h"
#include "platform/platform.h"

#include <QString>
#include <deque>
#include <vector>

namespace corvane::testing {

// One box or chooser that the code under test showed.
struct ShownDialog {
    QString kind; // "information", "warning", "error", "question" or "folder"
    QString title;
    QString text;
};

// Answers every dialog from queued answers and records what was shown. A question
// or chooser without a queued answer fails the test and is answered "no"/cancel.
class ScriptedDialogs : public Dialogs {
public:
    void information(const QString& title, const QString& text) override;
    void warning(const QString& title, const QString& text) override;
    void error(const QString& title, const QString& text) override;
    bool ask_yes_no(const QString& title, const QString& text) override;
    QString choose_folder(const QString& title) override;

    std::deque<bool> yes_no_answers;
    std::deque<QString> folder_answers;
    std::vector<ShownDialog> shown;
};

// A platform that plays whichever system a test asks for, with the given home
// folder; starting programs is real.
class FakePlatform : public SystemPlatform {
public:
    OsFamily os_family() const override { return family; }
    std::filesystem::path home_folder() const override { return home; }

    OsFamily family = OsFamily::Linux;
    std::filesystem::path home;
};

} // namespace corvane::testing
