#include "app/mod_installer.h"

#include "app/dialogs.h"
#include "app/long_lists.h"
#include "app/progress_runner.h"
#include "app/status_line.h"
#include "modinstall/archive_install.h"
#include "modinstall/folder_contents.h"
#include "paths/path_text.h"

namespace corvane {

namespace fs = std::filesystem;

struct ModInstaller::Step {
    enum class Result { Installed, Refused, Skipped, Stopped };
    Result result = Result::Installed;
    int installed = 0;
    std::vector<SelectedMod> mods; // the mods installed
};

ModInstaller::ModInstaller(const std::vector<ModLocation>& locations, Dialogs& dialogs,
                           ProgressRunner& runner, StatusLine& status, ListRefresh relist)
    : locations_(locations), dialogs_(dialogs), runner_(runner), status_(status),
      relist_(std::move(relist)) {}

namespace {

// At most this many names in one line of the status.
constexpr int kNamesShown = 3;

QString some_names(const QStringList& names) {
    QString text = names.mid(0, kNamesShown).join(QStringLiteral(", "));
    if (names.size() > kNamesShown) {
        text += QStringLiteral(" and %1 more").arg(names.size() - kNamesShown);
    }
    return text;
}

} // namespace

void ModInstaller::install(const QStringList& paths, const fs::path& game_dir) {
    placed_.clear();
    left_out_.clear();
    int installed = 0;
    int refused = 0;
    int skipped = 0;
    bool stopped = false;
    std::vector<SelectedMod> mods;
    for (const QString& path : paths) {
        const Step step = install_one(path_from_text(path), game_dir);
        installed += step.installed;
        mods.insert(mods.end(), step.mods.begin(), step.mods.end());
        refused += step.result == Step::Result::Refused ? 1 : 0;
        skipped += step.result == Step::Result::Skipped ? 1 : 0;
        if (step.result == Step::Result::Stopped) {
            stopped = true; // the archives after it are not touched
            break;
        }
    }
    if (installed_) {
        installed_(mods);
    }
    if (const auto failure = relist_()) {
        show_listing_failure(dialogs_, *failure);
        return;
    }
    QString status = QStringLiteral("Installed %1 mod(s)").arg(installed) + placement_text();
    if (refused > 0) {
        status += QStringLiteral(" %1 archive(s) refused.").arg(refused);
    }
    if (skipped > 0) {
        status += QStringLiteral(" %1 skipped.").arg(skipped);
    }
    if (stopped) {
        status += QStringLiteral(" Stopped.");
    }
    status_.show(status);
}

ModInstaller::Step ModInstaller::install_one(const fs::path& archive, const fs::path& game_dir) {
    const QString file = path_to_text(archive.filename());
    const auto refuse = [&](const QString& why) {
        show_long_text(dialogs_, Dialogs::Box::Error, QStringLiteral("Error"),
                       QStringLiteral("Could not install %1:\n\n%2").arg(file, why));
        return Step{Step::Result::Refused, 0, {}};
    };
    std::variant<ArchiveContents, QString> contents;
    std::variant<InstallPlan, PlanRefusal> planned;
    bool stopped = false;
    // The headers and the plan take long for large archives: off the GUI thread.
    runner_.run(QStringLiteral("Installing mods"), true, [&](fileops::WorkProgress& progress) {
        progress.begin("Reading " + file.toStdString(), {});
        contents = is_folder(archive) ? read_folder_contents(archive)
                                      : read_archive_contents(archive, &progress);
        stopped = progress.stop_requested();
        if (const auto* read = std::get_if<ArchiveContents>(&contents); read && !stopped) {
            // A folder's name is the mod's as it is; an archive's loses its extensions.
            planned = plan_install(*read, is_folder(archive) ? file.toStdString()
                                                             : archive_stem(file.toStdString()));
        }
    });
    if (stopped) {
        return {Step::Result::Stopped, 0, {}};
    }
    if (const auto* failure = std::get_if<QString>(&contents)) {
        return refuse(*failure);
    }
    const ArchiveContents& read = std::get<ArchiveContents>(contents);
    if (const auto* refusal = std::get_if<PlanRefusal>(&planned)) {
        const QString entry = refusal->entry.empty() ? QStringLiteral("The archive")
                                                     : QString::fromStdString(refusal->entry);
        return refuse(QStringLiteral("%1 %2. Nothing was installed.")
                          .arg(entry, QString::fromStdString(refusal->reason)));
    }
    InstallPlan& plan = std::get<InstallPlan>(planned);
    if (!plan.choices.empty() && !ask_install_type(plan)) {
        return {Step::Result::Skipped, 0, {}};
    }
    ArchiveInstall done;
    runner_.run(QStringLiteral("Installing mods"), true, [&](fileops::WorkProgress& progress) {
        done = install_archive(archive, read, plan, game_dir, locations_, &progress);
    });
    if (done.stopped) {
        return {Step::Result::Stopped, 0, {}};
    }
    if (done.failure) {
        return refuse(*done.failure);
    }
    Step step{Step::Result::Installed, static_cast<int>(done.installed.size()), {}};
    for (const PlannedMod& part : plan.parts) {
        const QString name = QString::fromStdString(part.name);
        placed_.emplace_back(part.type, name);
        const fs::path folder =
            join_relative(game_dir, location_of(locations_, part.type).enabled_folder) /
            path_from_utf8(part.name);
        step.mods.push_back({0, name, part.type, true, folder});
    }
    for (const std::string& name : plan.left_out) {
        left_out_ << QString::fromStdString(name);
    }
    return step;
}

bool ModInstaller::ask_install_type(InstallPlan& plan) {
    QStringList options;
    for (const ModType type : plan.choices) {
        options << location_of(locations_, type).type_name;
    }
    const QString name = QString::fromStdString(plan.parts.front().name);
    QStringList found;
    for (const std::string& item : plan.found) {
        found << QString::fromStdString(item);
    }
    QString text =
        QStringLiteral("What kind of mod is this? It will be installed as the folder \"%1\".")
            .arg(name);
    if (!found.isEmpty()) {
        text += QStringLiteral("\n\nIt holds no mod.txt, no main.xml that says where it goes "
                               "and none of the game's asset folders; found: %1.")
                    .arg(some_names(found));
    }
    const auto chosen = dialogs_.choose_option(QStringLiteral("Install Mod"), text, options, 0);
    if (!chosen || *chosen < 0 || *chosen >= options.size()) {
        return false;
    }
    plan.parts.front().type = plan.choices[static_cast<std::size_t>(*chosen)];
    return true;
}

} // namespace corvane

namespace corvane {

QString ModInstaller::placement_text() const {
    QStringList places;
    for (const Installed& mod : placed_) {
        places << QStringLiteral("%1 in %2")
                      .arg(mod.second, location_of(locations_, mod.first).enabled_folder);
    }
    QString text =
        places.isEmpty() ? QStringLiteral(".") : QStringLiteral(": %1.").arg(some_names(places));
    if (!left_out_.isEmpty()) {
        text += QStringLiteral(" Left out: %1.").arg(some_names(left_out_));
    }
    return text;
}

} // namespace corvane
