#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

namespace corvane::testing {

void ScriptedDialogs::information(const QString& title, const QString& text) {
    shown.push_back({QStringLiteral("information"), title, text});
}

void ScriptedDialogs::warning(const QString& title, const QString& text) {
    shown.push_back({QStringLiteral("warning"), title, text});
}

void ScriptedDialogs::error(const QString& title, const QString& text) {
    shown.push_back({QStringLiteral("error"), title, text});
}

bool ScriptedDialogs::ask_yes_no(const QString& title, const QString& text) {
    shown.push_back({QStringLiteral("question"), title, text});
    if (yes_no_answers.empty()) {
        ADD_FAILURE() << "unexpected question: " << text.toStdString();
        return false;
    }
    const bool answer = yes_no_answers.front();
    yes_no_answers.pop_front();
    return answer;
}

QString ScriptedDialogs::choose_folder(const QString& title) {
    shown.push_back({QStringLiteral("folder"), title, QString()});
    if (folder_answers.empty()) {
        ADD_FAILURE() << "unexpected folder chooser: " << title.toStdString();
        return {};
    }
    QString answer = folder_answers.front();
    folder_answers.pop_front();
    return answer;
}

} // namespace corvane::testing
