#include "app/qt_dialogs.h"

#include "app/qt_progress_window.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace corvane {

void QtDialogs::information(const QString& title, const QString& text) {
    QMessageBox::information(parent_, title, text);
}

void QtDialogs::warning(const QString& title, const QString& text) {
    QMessageBox::warning(parent_, title, text);
}

void QtDialogs::error(const QString& title, const QString& text) {
    QMessageBox::critical(parent_, title, text);
}

bool QtDialogs::ask_yes_no(const QString& title, const QString& text) {
    return QMessageBox::question(parent_, title, text, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

QString QtDialogs::choose_folder(const QString& title) {
    return QFileDialog::getExistingDirectory(parent_, title);
}

QStringList QtDialogs::choose_archives(const QString& title) {
    return QFileDialog::getOpenFileNames(
        parent_, title, QString(),
        QStringLiteral("Archives (*.zip *.7z *.rar *.tar *.tar.gz *.tgz *.tar.bz2 *.tbz2 *.tar.xz "
                       "*.txz *.tar.zst);;All files (*)"));
}

std::optional<int> QtDialogs::choose_option(const QString& title, const QString& text,
                                            const QStringList& options, int proposed) {
    bool chosen = false;
    const QString option =
        QInputDialog::getItem(parent_, title, text, options, proposed, false, &chosen);
    if (!chosen) {
        return std::nullopt;
    }
    return static_cast<int>(options.indexOf(option));
}

std::unique_ptr<ProgressWindow> QtDialogs::progress_window(const QString& title, bool can_stop) {
    return std::make_unique<QtProgressWindow>(parent_, title, can_stop);
}

} // namespace corvane
