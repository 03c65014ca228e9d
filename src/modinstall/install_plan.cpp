#include "modinstall/install_plan.h"

#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>

namespace corvane {

namespace {

using Kind = ArchiveEntry::Kind;

using Cleaned = PathedEntry;

// What a name (compared as Windows compares names) has been seen as so far.
struct Seen {
    std::string name; // as first given
    bool folder;
    bool implied; // only as the folder of another entry
};

// Finds entries that cannot all be unpacked as given: the same name twice, names
// that differ only in case (one and the same on Windows and macOS), and a name that
// is a file (or link) for one entry and a folder for another.
class ClashCheck {
public:
    std::optional<PlanRefusal> add(const EntryPath& path, Kind kind) {
        std::string key;
        for (std::size_t i = 0; i < path.size(); ++i) {
            if (i > 0) {
                key += '/';
            }
            key += folded(path[i]);
            const bool last = i + 1 == path.size();
            const std::string name = join_entry_path(EntryPath(path.begin(), path.begin() + i + 1));
            const bool folder = !last || kind == Kind::Folder;
            auto [seen, fresh] = seen_.try_emplace(key, Seen{name, folder, !last});
            if (fresh) {
                continue;
            }
            if (seen->second.name != name) {
                return PlanRefusal{name, "differs only in case from " + seen->second.name};
            }
            if (seen->second.folder != folder) {
                return PlanRefusal{name, "is both a file and a folder"};
            }
            if (last && !folder) {
                return PlanRefusal{name, "appears twice"};
            }
        }
        return std::nullopt;
    }

private:
    std::map<std::string, Seen> seen_;
};

constexpr char kReservedReason[] =
    "has a name starting with .corvane-, which Corvane keeps for its own work";

std::variant<std::vector<Cleaned>, PlanRefusal> clean_entries(const ArchiveContents& contents) {
    std::vector<Cleaned> cleaned;
    ClashCheck clashes;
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
        if (auto clash = clashes.add(components, entry.kind)) {
            return *clash;
        }
        cleaned.push_back({std::move(components), &entry});
    }
    return cleaned;
}

bool starts_with(const EntryPath& path, const EntryPath& prefix) {
    if (path.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (folded(path[i]) != folded(prefix[i])) {
            return false;
        }
    }
    return true;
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
                key += folded(path[depth - 1]);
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
            key += folded(path[i]);
        }
        return key;
    }

    std::unordered_map<std::string, const PlannedMod*> parts_;
};

// The names of the archive's files (not links or folders), joined with "/", so that
// each hard link finds the file it names in one look-up.
std::unordered_set<std::string> file_names(const std::vector<Cleaned>& entries) {
    std::unordered_set<std::string> names;
    names.reserve(entries.size());
    for (const Cleaned& item : entries) {
        if (item.entry->kind == Kind::File) {
            names.insert(join_entry_path(item.path));
        }
    }
    return names;
}

// Links must stay inside their own mod: a symbolic link's target, and the entry a
// hard link names.
std::optional<PlanRefusal> check_link(const Cleaned& item, const PlannedMod& part,
                                      const std::unordered_set<std::string>& files) {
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
    if (path && path->size() > part.source.size() && starts_with(*path, part.source) &&
        files.contains(join_entry_path(*path))) {
        return std::nullopt;
    }
    return PlanRefusal{item.entry->name,
                       "is a hard link to " + target + ", which is not a file of the mod"};
}

} // namespace

std::variant<InstallPlan, PlanRefusal> plan_install(const ArchiveContents& contents,
                                                    const std::string& stem) {
    auto cleaned = clean_entries(contents);
    if (auto* refusal = std::get_if<PlanRefusal>(&cleaned)) {
        return *refusal;
    }
    const auto& entries = std::get<std::vector<Cleaned>>(cleaned);
    Placement placement = place_mods(entry_tree(entries), stem);
    InstallPlan plan;
    plan.parts = std::move(placement.parts);
    plan.choices = std::move(placement.choices);
    plan.found = std::move(placement.found);
    for (const PlannedMod& part : plan.parts) {
        if (is_reserved_name(part.name)) {
            return PlanRefusal{part.name, kReservedReason};
        }
    }
    const std::unordered_set<std::string> files = file_names(entries);
    const PartIndex parts(plan);
    for (const Cleaned& item : entries) {
        const PlannedMod* part = parts.part_of(item.path);
        if (!part && item.entry->kind != Kind::Folder) {
            plan.left_out.push_back(item.entry->name);
        }
        if (!part || item.entry->kind == Kind::Folder) {
            continue;
        }
        if (item.entry->kind == Kind::Link || item.entry->kind == Kind::HardLink) {
            if (auto refusal = check_link(item, *part, files)) {
                return *refusal;
            }
        }
        ++plan.files;
        plan.bytes += item.entry->kind == Kind::File ? item.entry->size : 0;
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
