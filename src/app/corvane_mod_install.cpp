#include "app/corvane.h"
#include "modinstall/archive_install.h"
#include "modinstall/folder_contents.h"
#include "paths/path_text.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace corvane {

namespace fs = std::filesystem;

struct Corvane::InstallStep {
    enum class Result { Installed, Refused, Skipped, Stopped };
    Result result = Result::Installed;
    int installed = 0;
};

void Corvane::install_mods() {
    install_archives(dialogs_.choose_archives(QStringLiteral("Install Mod")));
}

void Corvane::install_archives(const QStringList& paths) {
    if (paths.isEmpty()) {
        return;
    }
    const auto game_dir = get_game_dir();
    if (!game_dir) {
        return;
    }
    int installed = 0;
    int refused = 0;
    int skipped = 0;
    bool stopped = false;
    for (const QString& path : paths) {
        const InstallStep step = install_archive_file(path_from_text(path), *game_dir);
        installed += step.installed;
        refused += step.result == InstallStep::Result::Refused ? 1 : 0;
        skipped += step.result == InstallStep::Result::Skipped ? 1 : 0;
        if (step.result == InstallStep::Result::Stopped) {
            stopped = true; // the archives after it are not touched
            break;
        }
    }
    if (const auto failure = rebuild_mod_list()) {
        show_listing_failure(*failure);
        return;
    }
    QString status = QStringLiteral("Installed %1 mod(s).").arg(installed);
    if (refused > 0) {
        status += QStringLiteral(" %1 archive(s) refused.").arg(refused);
    }
    if (skipped > 0) {
        status += QStringLiteral(" %1 skipped.").arg(skipped);
    }
    if (stopped) {
        status += QStringLiteral(" Stopped.");
    }
    status_text_.set(status);
}

Corvane::InstallStep Corvane::install_archive_file(const fs::path& archive,
                                                   const fs::path& game_dir) {
    const QString file = path_to_text(archive.filename());
    const auto refuse = [&](const QString& why) {
        dialogs_.error(QStringLiteral("Error"),
                       QStringLiteral("Could not install %1:\n\n%2").arg(file, why));
        return InstallStep{InstallStep::Result::Refused, 0};
    };
    std::variant<ArchiveContents, QString> contents;
    run_with_progress(QStringLiteral("Installing mods"), false,
                      [&](fileops::WorkProgress& progress) {
                          progress.begin("Reading " + file.toStdString(), {});
                          contents = is_folder(archive) ? read_folder_contents(archive)
                                                        : read_archive_contents(archive);
                      });
    if (const auto* failure = std::get_if<QString>(&contents)) {
        return refuse(*failure);
    }
    const ArchiveContents& read = std::get<ArchiveContents>(contents);
    // A folder's name is the mod's as it is; an archive's loses its extensions.
    auto planned = plan_install(read, is_folder(archive) ? file.toStdString()
                                                         : archive_stem(file.toStdString()));
    if (const auto* refusal = std::get_if<PlanRefusal>(&planned)) {
        const QString entry = refusal->entry.empty() ? QStringLiteral("The archive")
                                                     : QString::fromStdString(refusal->entry);
        return refuse(QStringLiteral("%1 %2. Nothing was installed.")
                          .arg(entry, QString::fromStdString(refusal->reason)));
    }
    InstallPlan& plan = std::get<InstallPlan>(planned);
    if (!plan.choices.empty() && !ask_install_type(plan)) {
        return {InstallStep::Result::Skipped, 0};
    }
    ArchiveInstall done;
    run_with_progress(
        QStringLiteral("Installing mods"), true, [&](fileops::WorkProgress& progress) {
            done =
                install_archive(archive, read, plan, game_dir, library_.mod_locations(), &progress);
        });
    if (done.stopped) {
        return {InstallStep::Result::Stopped, 0};
    }
    if (done.failure) {
        return refuse(*done.failure);
    }
    return {InstallStep::Result::Installed, static_cast<int>(done.installed.size())};
}

bool Corvane::ask_install_type(InstallPlan& plan) {
    QStringList options;
    for (const std::size_t location : plan.choices) {
        options << library_.mod_locations().at(location).type_name;
    }
    const QString name = QString::fromStdString(plan.parts.front().name);
    const auto chosen = dialogs_.choose_option(
        QStringLiteral("Install Mod"),
        QStringLiteral("What kind of mod is this? It will be installed as the folder \"%1\".")
            .arg(name),
        options, 0);
    if (!chosen || *chosen < 0 || *chosen >= options.size()) {
        return false;
    }
    plan.parts.front().location = plan.choices[static_cast<std::size_t>(*chosen)];
    return true;
}

bool Corvane::take_drop(QEvent* event) {
    const auto local_files = [](const QMimeData* data) {
        QStringList paths;
        for (const QUrl& url : data->urls()) {
            if (url.isLocalFile()) {
                paths << url.toLocalFile();
            }
        }
        return paths;
    };
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (!local_files(drag->mimeData()).isEmpty()) {
            drag->acceptProposedAction();
            return true;
        }
        return false;
    }
    if (event->type() != QEvent::Drop) {
        return false;
    }
    auto* drop = static_cast<QDropEvent*>(event);
    const QStringList paths = local_files(drop->mimeData());
    if (paths.isEmpty()) {
        return false;
    }
    drop->acceptProposedAction();
    // Installed once the drop has ended, so the other application is not held.
    QMetaObject::invokeMethod(
        this, [this, paths] { install_archives(paths); }, Qt::QueuedConnection);
    return true;
}

} // namespace corvane
