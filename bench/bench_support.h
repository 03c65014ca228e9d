#pragma once

#include <QString>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace bench {

// Median wall time in seconds of `repetitions` runs of `timed`, each after an
// untimed `prepare`.
double median_seconds(int repetitions, const std::function<void()>& prepare,
                      const std::function<void()>& timed);

// Runs a shell command line (ours, with quoted paths) and fails loudly if it fails.
void run(const std::string& command);
std::string quoted(const std::filesystem::path& path);

// Makes `count` empty mod folders spread evenly over the six mod folders of `game`.
void make_mods(const std::filesystem::path& game, int count);
// Makes a mod of `files` files of `bytes` bytes each, in folders of 100 files.
void make_mod(const std::filesystem::path& mod, int files, std::size_t bytes);

// "<prefix><n><suffix>", built by appending (a concatenation of temporaries sets off
// a false warning of GCC 12's optimiser).
std::string numbered(const char* prefix, long long n, const char* suffix = "");

// A fresh folder under `base`, removed by the caller.
std::filesystem::path fresh_folder(const std::filesystem::path& base, const std::string& name);

// The reference listing: readdir on the six folders and a plain sort of the names.
std::size_t reference_listing(const std::filesystem::path& game);

struct Row {
    QString scenario;
    double corvane;
    double reference;
    QString reference_name;
    QString unit; // "s" for seconds, "B/mod" for memory
    QString goal;
};

void print_table(const std::vector<Row>& rows);

} // namespace bench
