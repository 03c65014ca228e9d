// Corvane's benchmarks: each scenario against the tool a user would otherwise reach
// for, on identical data in the same run. Medians of repeated runs; judge the ratios.
//   corvane_bench [work folder on a disk file system] [list | install | plan | checks | files]
// With "list" it runs only the scenarios of the mod list, which take seconds; with
// "install" only the archive install; with "plan" only the planning of an archive
// full of hard links; with "checks" only the mod checks; with "files" only the moves
// and deletions.
#include "scenarios.h"

#include <QApplication>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

int main(int argc, char* argv[]) {
    namespace fs = std::filesystem;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const fs::path work = fs::absolute(argc > 1 ? argv[1] : "bench-work");
    // Its own, so that two runs at once on one machine never remove each other's data.
    const fs::path tmpfs = "/dev/shm/corvane-bench-" + std::to_string(::getpid());
    fs::create_directories(work);
    fs::create_directories(tmpfs);
    struct stat work_stat {
    }, tmpfs_stat{};
    if (::stat(work.c_str(), &work_stat) != 0 || ::stat(tmpfs.c_str(), &tmpfs_stat) != 0 ||
        work_stat.st_dev == tmpfs_stat.st_dev) {
        std::fprintf(stderr, "the work folder must not be on the same file system as /dev/shm\n");
        return 1;
    }
    const std::string only = argc > 2 ? argv[2] : "";
    std::vector<bench::Row> rows = only == "install"  ? bench::install_scenarios(work)
                                   : only == "plan"   ? bench::plan_scenarios(work)
                                   : only == "checks" ? bench::check_scenarios(work)
                                   : only == "files"  ? bench::file_scenarios(work, tmpfs)
                                                      : bench::list_scenarios(work);
    if (only.empty()) {
        for (auto&& part : {bench::check_scenarios(work), bench::file_scenarios(work, tmpfs),
                            bench::install_scenarios(work), bench::plan_scenarios(work),
                            bench::process_scenarios(work)}) {
            rows.insert(rows.end(), part.begin(), part.end());
        }
    }
    bench::print_table(rows);
    fs::remove_all(work);
    fs::remove_all(tmpfs);
    return 0;
}
