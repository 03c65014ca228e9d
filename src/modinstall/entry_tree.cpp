#include "modinstall/entry_tree.h"

namespace corvane {

const EntryNode* EntryNode::file(const std::string& name) const {
    const auto found = children.find(name);
    return found != children.end() && !found->second.folder ? &found->second : nullptr;
}

std::vector<const EntryNode*> EntryNode::folders() const {
    std::vector<const EntryNode*> out;
    for (const auto& [key, child] : children) {
        if (child.folder) {
            out.push_back(&child);
        }
    }
    return out;
}

void EntryNode::collect_files(std::vector<const EntryNode*>& out) const {
    for (const auto& [key, child] : children) {
        if (child.folder) {
            child.collect_files(out);
        } else {
            out.push_back(&child);
        }
    }
}

EntryNode entry_tree(const std::vector<PathedEntry>& entries) {
    EntryNode top;
    for (const PathedEntry& item : entries) {
        EntryNode* node = &top;
        for (std::size_t i = 0; i < item.path.size(); ++i) {
            EntryNode& child = node->children[folded(item.path[i])];
            if (child.path.empty()) {
                child.path.assign(item.path.begin(), item.path.begin() + i + 1);
            }
            node = &child;
        }
        node->entry = item.entry;
        node->folder = item.entry->kind == ArchiveEntry::Kind::Folder;
    }
    return top;
}

} // namespace corvane
