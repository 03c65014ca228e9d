#pragma once

namespace corvane::fileops::posix {

// Gives the folder `name` inside the open folder `parent` read, write and search
// rights for its owner, keeping its other bits. Acts only on a folder, and never on
// what a link there points to. Returns whether the rights were given.
bool grant_folder_rights_at(int parent, const char* name);

} // namespace corvane::fileops::posix
