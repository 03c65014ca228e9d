#pragma once

#include "app/dialogs.h"

class QWidget;

namespace corvane {

// The standard modal dialogs of Qt, parented to the main window.
class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QWidget* parent) : parent_(parent) {}

    void information(const QString& title, const QString& text) override;
    void warning(const QString& title, const QString& text) override;
    void error(const QString& title, const QString& text) override;
    bool ask_yes_no(const QString& title, const QString& text) override;
    QString choose_folder(const QString& title) override;
    QStringList choose_archives(const QString& title) override;
    std::optional<int> choose_option(const QString& title, const QString& text,
                                     const QStringList& options, int proposed) override;
    QString choose_set_to_save(const QString& title) override;
    QString choose_set_to_open(const QString& title) override;
    SetAnswer preview_set(const QString& source, const SetPlan& plan) override;
    std::unique_ptr<ProgressWindow> progress_window(const QString& title, bool can_stop) override;

    // Long lists of names.
    bool box_with_details(Box kind, const QString& title, const QString& text,
                          const QString& details) override;
    void show_details(const QString& title, const QString& text, const QString& details) override;

    // Updating a mod by installing it.
    ReplaceAnswer ask_replace(const QString& title, const QString& text) override;

private:
    QWidget* parent_;
};

} // namespace corvane
