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

private:
    QWidget* parent_;
};

} // namespace corvane
