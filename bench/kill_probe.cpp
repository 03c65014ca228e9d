// One move or deletion of a mod folder, or the recovery of a game folder's interrupted
// work, for bench/kill_measure.py, which kills it at random moments. Built against
// the file operations of any revision, so the same measure runs before and after.
#include "fileops/folder_move.h"
#include "fileops/tree_removal.h"
#if __has_include("fileops/folder_deletion.h")
#include "fileops/folder_deletion.h"
#include "fileops/work_folders.h"
#include "fileops/work_recovery.h"
#define CORVANE_HAS_WORK_FOLDERS 1
#endif

#include <cstdio>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;
using namespace corvane::fileops;

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "move") == 0) {
        return move_folder(argv[2], argv[3]).outcome == MoveOutcome::moved ? 0 : 1;
    }
    if (argc == 3 && std::strcmp(argv[1], "delete") == 0) {
#ifdef CORVANE_HAS_WORK_FOLDERS
        return delete_folder(argv[2]).empty() ? 0 : 1;
#else
        return remove_tree(argv[2]).empty() ? 0 : 1;
#endif
    }
    if (argc >= 3 && std::strcmp(argv[1], "recover") == 0) {
#ifdef CORVANE_HAS_WORK_FOLDERS
        std::vector<fs::path> folders;
        for (int i = 2; i < argc; ++i) {
            folders.push_back(fs::path(argv[i]) / kWorkFolderName);
        }
        const WorkRecovery recovery = recover_work(folders);
        std::printf("%zu %zu %zu %zu\n", recovery.finished.size(), recovery.restored.size(),
                    recovery.leftovers.size(), recovery.failures.size());
        return 0;
#else
        std::printf("0 0 0 0\n");
        return 0;
#endif
    }
    std::fprintf(stderr, "usage: kill_probe move SOURCE TARGET | delete MOD | recover FOLDER...\n");
    return 2;
}
