#pragma once

namespace corvane::fileops {

// What a tree removal does with a folder it emptied but could not remove.
enum class FolderLeft {
    read_again, // found not empty for no failure inside it: read it once more
    report,     // report the folder with the system's error
    say_nothing // left full by a failure inside, which is reported already
};

// Some file systems (network ones among them) do not show every entry at once, or
// skip entries when a listing is read while its entries are removed: a folder found
// not empty, for no failure inside it, is read again, up to kFolderPasses times in
// all, before it is reported. One left full by a failure inside says nothing new.
// `pass` counts the times the folder has been read, from 1.
inline constexpr int kFolderPasses = 3;
FolderLeft folder_left(bool not_empty, bool failed_inside, int pass);

} // namespace corvane::fileops
