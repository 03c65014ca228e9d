#pragma once

#include "modinstall/archive_contents.h"
#include "modinstall/entry_path.h"

#include <map>
#include <string>
#include <vector>

namespace corvane {

// An archive entry with its name split into components.
struct PathedEntry {
    EntryPath path;
    const ArchiveEntry* entry;
};

// The folders and files of an archive as a tree, each folder's children keyed by
// their folded names (as Windows compares them). Folders that only appear in the
// names of other entries are in it too.
struct EntryNode {
    EntryPath path;                      // components from the archive's top
    const ArchiveEntry* entry = nullptr; // the entry itself, if the archive has one
    bool folder = true;
    std::map<std::string, EntryNode> children;

    // The child named `name` (folded) if it is a file, else nullptr.
    const EntryNode* file(const std::string& name) const;
    // The child folders, in the order of their folded names.
    std::vector<const EntryNode*> folders() const;
    // Every file (and link) below this folder, at any depth.
    void collect_files(std::vector<const EntryNode*>& out) const;
};

// Builds the tree of `entries` in one pass.
EntryNode entry_tree(const std::vector<PathedEntry>& entries);

} // namespace corvane
