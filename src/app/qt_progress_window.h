#pragma once

#include "app/progress_window.h"

#include <QString>

class QProgressDialog;
class QWidget;

namespace corvane {

// A window-modal Qt progress dialog: what is being done, the files and bytes so far
// and of how many when known, and a Cancel button where the work can stop. The dialog
// is only made once it is to be shown: most work ends before that.
class QtProgressWindow : public ProgressWindow {
public:
    QtProgressWindow(QWidget* parent, const QString& title, bool can_stop);
    ~QtProgressWindow() override;

    void show() override;
    void refresh() override;
    void close() override;

private:
    void make_dialog();

    QWidget* parent_;
    QString title_;
    bool can_stop_;
    QProgressDialog* dialog_ = nullptr;
    bool refreshing_ = false;
};

} // namespace corvane
