#include "fileops/folder_left.h"

namespace corvane::fileops {

FolderLeft folder_left(bool not_empty, bool failed_inside, int pass) {
    if (!not_empty) {
        return FolderLeft::report;
    }
    if (failed_inside) {
        return FolderLeft::say_nothing;
    }
    return pass < kFolderPasses ? FolderLeft::read_again : FolderLeft::report;
}

} // namespace corvane::fileops
