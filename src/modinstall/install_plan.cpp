#include "modinstall/install_plan.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>

namespace corvane {

namespace {

using Kind = ArchiveEntry::Kind;

constexpr char kReservedReason[] =
    "has a name starting with .corvane-, which Corvane keeps for its own work";

// The archive's entries with their names cleaned, and their tree.
struct Cleaned {
    std::vector<PathedEntry> entries; // never grows once the tree refers to it
    EntryNode tree;
};

std::optional<PlanRefusal> clean_entries(const ArchiveContents& contents, Cleaned& cleaned) {
    cleaned.entries.reserve(contents.entries.size());
    for (const ArchiveEntry& entry : contents.entries) {
        auto path = clean_entry_path(entry.name);
        if (auto* refusal = std::get_if<NameRefusal>(&path)) {
            return PlanRefusal{entry.name, refusal->reason};
        }
        if (entry.kind == Kind::Other) {
            return PlanRefusal{entry.name, "is a device, fifo or socket, which no mod holds"};
        }
        EntryPath& components = std::get<EntryPath>(path);
        for (const std::string& component : components) {
            if (is_reserved_name(component)) {
                return PlanRefusal{entry.name, kReservedReason};
            }
        }
        cleaned.entries.push_back({std::move(components), &entry});
        if (auto clash = add_entry(cleaned.tree, cleaned.entries.back())) {
            return PlanRefusal{std::move(clash->name), std::move(clash->reason)};
        }
    }
    return std::nullopt;
}

// Appends `component` folded, as folded() gives it, without a string of its own.
void append_folded(std::string& out, const std::string& component) {
    for (const char c : component) {
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
}

bool same_folded(const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

bool starts_with(const EntryPath& path, const EntryPath& prefix) {
    return path.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), path.begin(), same_folded);
}

// The parts by their folded source, so that each entry finds its part in a few
// look-ups however many parts the archive has.
class PartIndex {
public:
    explicit PartIndex(const InstallPlan& plan) {
        for (const PlannedMod& part : plan.parts) {
            parts_.emplace(key_of(part.source, part.source.size()), &part);
        }
    }

    // The part holding the entry at `path` (the part's own folder is not in it).
    const PlannedMod* part_of(const EntryPath& path) const {
        std::string key;
        for (std::size_t depth = 0; depth < path.size(); ++depth) {
            if (depth > 0) {
                key += '/';
                append_folded(key, path[depth - 1]);
            }
            if (const auto found = parts_.find(key); found != parts_.end()) {
                return found->second;
            }
        }
        return nullptr;
    }

private:
    static std::string key_of(const EntryPath& path, std::size_t depth) {
        std::string key;
        for (std::size_t i = 0; i < depth; ++i) {
            key += '/';
            append_folded(key, path[i]);
        }
        return key;
    }

    std::unordered_map<std::string, const PlannedMod*> parts_;
};

// Links must stay inside their own mod: a symbolic link's target, and the entry a
// hard link names.
std::optional<PlanRefusal> check_link(const PathedEntry& item, const PlannedMod& part,
                                      const EntryNode& tree) {
    const std::string& target = item.entry->link_target;
    if (item.entry->kind == Kind::Link) {
        const auto resolved = resolve_link(item.path, target, part.source.size());
        if (const auto* refusal = std::get_if<NameRefusal>(&resolved)) {
            return PlanRefusal{item.entry->name, refusal->reason};
        }
        return std::nullopt;
    }
    const auto named = clean_entry_path(target);
    const auto* path = std::get_if<EntryPath>(&named);
    if (path && path->size() > part.source.size() && starts_with(*path, part.source)) {
        const EntryNode* named_file = tree.find(*path);
        if (named_file && named_file->entry && named_file->entry->kind == Kind::File &&
            named_file->path() == *path) {
            return std::nullopt;
        }
    }
    return PlanRefusal{item.entry->name,
                       "is a hard link to " + target + ", which is not a file of the mod"};
}

} // namespace

std::variant<InstallPlan, PlanRefusal> plan_install(const ArchiveContents& contents,
                                                    const std::string& stem) {
    Cleaned cleaned;
    if (auto refusal = clean_entries(contents, cleaned)) {
        return *refusal;
    }
    const std::vector<PathedEntry>& entries = cleaned.entries;
    Placement placement = place_mods(cleaned.tree, stem);
    InstallPlan plan;
    plan.parts = std::move(placement.parts);
    plan.choices = std::move(placement.choices);
    plan.found = std::move(placement.found);
    for (const PlannedMod& part : plan.parts) {
        if (is_reserved_name(part.name)) {
            return PlanRefusal{part.name, kReservedReason};
        }
    }
    const PartIndex parts(plan);
    for (const PathedEntry& item : entries) {
        const PlannedMod* part = parts.part_of(item.path);
        if (!part && item.entry->kind != Kind::Folder) {
            plan.left_out.push_back(item.entry->name);
        }
        if (!part || item.entry->kind == Kind::Folder) {
            continue;
        }
        if (item.entry->kind == Kind::Link || item.entry->kind == Kind::HardLink) {
            if (auto refusal = check_link(item, *part, cleaned.tree)) {
                return *refusal;
            }
        }
        const std::uint64_t bytes = item.entry->kind == Kind::File ? item.entry->size : 0;
        ++plan.files;
        plan.bytes += bytes;
        plan.parts[static_cast<std::size_t>(part - plan.parts.data())].bytes += bytes;
    }
    if (plan.files == 0) {
        return PlanRefusal{{}, "holds no files to install"};
    }
    return plan;
}

std::string archive_stem(const std::string& file_name) {
    std::string stem = file_name;
    const std::size_t dot = stem.rfind('.');
    if (dot != std::string::npos && dot > 0) {
        stem.erase(dot);
    }
    if (folded(stem).ends_with(".tar")) {
        stem.erase(stem.size() - 4);
    }
    return stem;
}

} // namespace corvane
