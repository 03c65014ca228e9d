#include "app/qt_progress_window.h"

#include <QLocale>
#include <QProgressDialog>
#include <algorithm>
#include <limits>

namespace corvane {

namespace {

constexpr int kSteps = 1000;

QString counts_text(const ProgressWindow::State& state) {
    const QLocale locale;
    const auto size = [&](std::uint64_t bytes) {
        return locale.formattedDataSize(static_cast<qint64>(bytes));
    };
    if (state.total.files == 0) {
        return QStringLiteral("%1 files, %2 so far")
            .arg(state.done.files)
            .arg(size(state.done.bytes));
    }
    if (state.total.bytes == 0) {
        return QStringLiteral("%1 of %2 files")
            .arg(std::min(state.done.files, state.total.files))
            .arg(state.total.files);
    }
    // A move that copies goes on to remove the original, which is counted again.
    return QStringLiteral("%1 of %2 files, %3 of %4")
        .arg(std::min(state.done.files, state.total.files))
        .arg(state.total.files)
        .arg(size(std::min(state.done.bytes, state.total.bytes)), size(state.total.bytes));
}

int steps_done(const ProgressWindow::State& state) {
    if (state.total.bytes > 0) {
        return static_cast<int>(std::min<std::uint64_t>(state.done.bytes, state.total.bytes) *
                                kSteps / state.total.bytes);
    }
    if (state.total.files > 0) {
        return static_cast<int>(std::min<std::uint64_t>(state.done.files, state.total.files) *
                                kSteps / state.total.files);
    }
    return 0;
}

} // namespace

QtProgressWindow::QtProgressWindow(QWidget* parent, const QString& title, bool can_stop)
    : parent_(parent), title_(title), can_stop_(can_stop) {}

void QtProgressWindow::make_dialog() {
    dialog_ = new QProgressDialog(parent_);
    dialog_->setWindowTitle(title_);
    dialog_->setWindowModality(Qt::WindowModal);
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    // Shown by whoever runs the work once it has lasted; never by the dialog itself.
    dialog_->setMinimumDuration(std::numeric_limits<int>::max());
    dialog_->setMinimumWidth(420);
    if (can_stop_) {
        QObject::connect(dialog_, &QProgressDialog::canceled, dialog_, [this] { request_stop(); });
    } else {
        dialog_->setCancelButton(nullptr); // a deletion that has started runs to its end
    }
    dialog_->hide();
}

QtProgressWindow::~QtProgressWindow() { delete dialog_; }

void QtProgressWindow::show() {
    if (!dialog_) {
        make_dialog();
    }
    refresh();
    dialog_->show();
}

void QtProgressWindow::refresh() {
    // A modal progress dialog handles events while its value is set, which may bring
    // the next refresh before this one has ended.
    if (refreshing_ || !dialog_) {
        return;
    }
    refreshing_ = true;
    const State now = state();
    const bool known = now.total.files > 0 || now.total.bytes > 0;
    dialog_->setRange(0, known ? kSteps : 0);
    dialog_->setValue(known ? steps_done(now) : 0);
    dialog_->setLabelText(QString::fromStdString(now.what) + QLatin1Char('\n') + counts_text(now));
    refreshing_ = false;
}

void QtProgressWindow::close() {
    if (dialog_) {
        dialog_->hide();
    }
}

} // namespace corvane
