#include "app/corvane.h"
#include "scenarios.h"

#include <QApplication>
#include <QTest>
#include <QTreeView>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace bench {

namespace fs = std::filesystem;

namespace {

// Any box in a benchmark is a broken run.
class FailingDialogs : public corvane::Dialogs {
public:
    void information(const QString&, const QString&) override {}
    void warning(const QString& title, const QString& text) override { fail(title, text); }
    void error(const QString& title, const QString& text) override { fail(title, text); }
    bool ask_yes_no(const QString&, const QString&) override { return true; }
    QString choose_folder(const QString&) override { return {}; }

private:
    static void fail(const QString& title, const QString& text) {
        std::fprintf(stderr, "unexpected box %s: %s\n", qPrintable(title), qPrintable(text));
        std::abort();
    }
};

struct Window {
    explicit Window(const fs::path& empty_home) {
        qputenv("HOME", QByteArray::fromStdString(empty_home.string()));
        corvane = std::make_unique<corvane::Corvane>(&root, dialogs, platform);
        root.show();
        if (!QTest::qWaitForWindowExposed(&root)) {
            std::fprintf(stderr, "the window was never shown\n");
            std::abort();
        }
    }
    void use(const fs::path& game) {
        if (!corvane->set_game_folder(game, false)) {
            std::fprintf(stderr, "could not adopt %s\n", game.c_str());
            std::abort();
        }
    }
    // Lets Qt lay the list out (first pass) and paint what changed (second pass) once,
    // as it would on screen, so the time covers what the user sees.
    void show_list() {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    QWidget root;
    FailingDialogs dialogs;
    corvane::SystemPlatform platform;
    std::unique_ptr<corvane::Corvane> corvane;
};

} // namespace

std::vector<Row> list_scenarios(const fs::path& work) {
    std::vector<Row> rows;
    Window window(fresh_folder(work, "home"));
    for (const int count : {100, 1000, 10000, 50000}) {
        std::fprintf(stderr, "refresh of %d mods\n", count);
        const fs::path game = fresh_folder(work, "refresh-" + std::to_string(count));
        make_mods(game, count);
        window.use(game);
        const int repetitions = count >= 10000 ? 7 : 15;
        const double ours = median_seconds(
            repetitions, [] {},
            [&] {
                window.corvane->refresh_mods();
                window.show_list();
            });
        const double reference = median_seconds(
            repetitions, [] {}, [&] { reference_listing(game); });
        rows.push_back({QStringLiteral("refresh, %1 mods, list shown").arg(count), ours, reference,
                        QStringLiteral("readdir + sort"), QStringLiteral("s"),
                        count == 10000 ? QStringLiteral("<= 2x") : QStringLiteral("flat per mod")});
        fs::remove_all(game);
    }

    std::fprintf(stderr, "enable 1000 selected mods\n");
    const fs::path game = fresh_folder(work, "enable");
    make_mods(game, 0);
    for (int i = 0; i < 1000; ++i) {
        fs::create_directory(game / "mods_disabled" / ("Mod " + std::to_string(i)));
    }
    window.use(game);
    const auto disable_all = [&] {
        for (int i = 0; i < 1000; ++i) {
            const std::string name = "Mod " + std::to_string(i);
            if (fs::exists(game / "mods" / name)) {
                fs::rename(game / "mods" / name, game / "mods_disabled" / name);
            }
        }
    };
    const double ours = median_seconds(
        9,
        [&] {
            disable_all();
            window.corvane->refresh_mods();
            window.corvane->tree()->selectAll();
        },
        [&] {
            window.corvane->enable_selected();
            window.show_list();
        });
    const double reference = median_seconds(9, disable_all, [&] {
        for (int i = 0; i < 1000; ++i) {
            const std::string name = "Mod " + std::to_string(i);
            std::rename((game / "mods_disabled" / name).c_str(), (game / "mods" / name).c_str());
        }
        reference_listing(game);
    });
    rows.push_back({QStringLiteral("enable 1,000 selected mods, list rebuilt"), ours, reference,
                    QStringLiteral("1,000 rename + listing"), QStringLiteral("s"),
                    QStringLiteral("<= 2x")});
    fs::remove_all(game);
    return rows;
}

} // namespace bench
