#include "bench_support.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <stdexcept>

namespace bench {

namespace fs = std::filesystem;

double median_seconds(int repetitions, const std::function<void()>& prepare,
                      const std::function<void()>& timed) {
    std::vector<double> times;
    for (int i = 0; i < repetitions; ++i) {
        prepare();
        QElapsedTimer timer;
        timer.start();
        timed();
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e9);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void run(const std::string& command) {
    if (std::system(command.c_str()) != 0) {
        throw std::runtime_error("command failed: " + command);
    }
}

std::string quoted(const fs::path& path) {
    std::string out = "'";
    for (char c : path.string()) {
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return out + "'";
}

void make_mods(const fs::path& game, int count) {
    const char* folders[] = {
        "mods", "mods_disabled", "assets/mod_overrides", "assets/mod_overrides_disabled",
        "Maps", "Maps_disabled"};
    for (const char* folder : folders) {
        fs::create_directories(game / folder);
    }
    for (int i = 0; i < count; ++i) {
        fs::create_directory(game / folders[i % 6] / ("Mod " + std::to_string(i)));
    }
}

void make_mod(const fs::path& mod, int files, std::size_t bytes) {
    const std::string content(bytes, 'x');
    for (int i = 0; i < files; ++i) {
        const fs::path folder = mod / ("part" + std::to_string(i / 100));
        if (i % 100 == 0) {
            fs::create_directories(folder);
        }
        std::ofstream(folder / ("file" + std::to_string(i) + ".dat"), std::ios::binary) << content;
    }
}

std::string numbered(const char* prefix, long long n, const char* suffix) {
    std::string text(prefix);
    text += std::to_string(n);
    text += suffix;
    return text;
}

fs::path fresh_folder(const fs::path& base, const std::string& name) {
    const fs::path folder = base / name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

std::size_t reference_listing(const fs::path& game) {
    std::size_t total = 0;
    for (const char* folder : {"mods", "mods_disabled", "assets/mod_overrides",
                               "assets/mod_overrides_disabled", "Maps", "Maps_disabled"}) {
        std::vector<std::string> names;
        if (DIR* dir = ::opendir((game / folder).c_str())) {
            while (const dirent* entry = ::readdir(dir)) {
                if (entry->d_name[0] != '.' || (entry->d_name[1] && entry->d_name[1] != '.')) {
                    names.emplace_back(entry->d_name);
                }
            }
            ::closedir(dir);
        }
        std::sort(names.begin(), names.end());
        total += names.size();
    }
    return total;
}

void print_table(const std::vector<Row>& rows) {
    std::printf("| scenario | Corvane | reference | reference value | ratio | goal |\n");
    std::printf("|---|---|---|---|---|---|\n");
    for (const Row& row : rows) {
        const bool seconds = row.unit == QStringLiteral("s");
        const auto value = [&](double v) {
            return seconds ? QString::number(v * 1000.0, 'f', 1) + QStringLiteral(" ms")
                           : QString::number(v, 'f', 0) + QLatin1Char(' ') + row.unit;
        };
        const QString ratio =
            seconds && row.reference > 0
                ? QString::number(row.corvane / row.reference, 'f', 2) + QLatin1Char('x')
                : QStringLiteral("-");
        std::printf("| %s | %s | %s | %s | %s | %s |\n", qPrintable(row.scenario),
                    qPrintable(value(row.corvane)), qPrintable(row.reference_name),
                    qPrintable(seconds ? value(row.reference) : QStringLiteral("-")),
                    qPrintable(ratio), qPrintable(row.goal));
        std::fflush(stdout);
    }
}

} // namespace bench
