#include "modinstall/install_plan.h"

#include <algorithm>
#include <map>
#include <set>

namespace corvane {

namespace {

using Kind = ArchiveEntry::Kind;

struct Cleaned {
    EntryPath path;
    const ArchiveEntry* entry;
};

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

// The names found directly in the folder `base`, folded, with whether each is a
// folder and the name as given.
struct Child {
    std::string name;
    bool folder;
};
std::map<std::string, Child> children_of(const std::vector<Cleaned>& entries,
                                         const EntryPath& base) {
    std::map<std::string, Child> children;
    for (const Cleaned& item : entries) {
        if (item.path.size() <= base.size() || !starts_with(item.path, base)) {
            continue;
        }
        const std::string& name = item.path[base.size()];
        const bool folder = item.path.size() > base.size() + 1 || item.entry->kind == Kind::Folder;
        children.try_emplace(folded(name), Child{name, folder});
    }
    return children;
}

bool has_file(const std::map<std::string, Child>& children, const char* name) {
    const auto found = children.find(name);
    return found != children.end() && !found->second.folder;
}

// A map's main.xml names a level or a narrative; an override's does not.
bool looks_like_map(const std::vector<Cleaned>& entries, const EntryPath& base) {
    for (const Cleaned& item : entries) {
        if (!starts_with(item.path, base)) {
            continue;
        }
        if (item.path.size() == base.size() + 1 && folded(item.path.back()) == "main.xml") {
            const std::string text = folded(item.entry->text);
            if (text.find("<level") != std::string::npos ||
                text.find("<narrative") != std::string::npos) {
                return true;
            }
        }
        if (item.path.size() > base.size() + 1 && folded(item.path[base.size()]) == "levels") {
            return true;
        }
    }
    return false;
}

// The mods inside a copy of the game folder's own layout at `base`, each to its
// folder; loose files beside them are no mod and stay out.
std::vector<PlannedMod> game_layout_parts(const std::vector<Cleaned>& entries,
                                          const EntryPath& base) {
    struct Folder {
        EntryPath path;
        ModType type;
    };
    const std::map<std::string, Child> top = children_of(entries, base);
    std::vector<Folder> folders;
    for (const auto& [key, child] : top) {
        if (!child.folder) {
            continue;
        }
        EntryPath path = base;
        path.push_back(child.name);
        if (key == "mods") {
            folders.push_back({path, ModType::BltMods});
        } else if (key == "maps") {
            folders.push_back({path, ModType::BeardLibMaps});
        } else if (key == "assets") {
            const auto inside = children_of(entries, path);
            const auto overrides = inside.find("mod_overrides");
            if (inside.size() != 1 || overrides == inside.end() || !overrides->second.folder) {
                return {};
            }
            path.push_back(overrides->second.name);
            folders.push_back({path, ModType::ModOverrides});
        } else {
            return {}; // a folder the game's layout does not have
        }
    }
    std::sort(folders.begin(), folders.end(),
              [](const Folder& a, const Folder& b) { return a.type < b.type; });
    std::vector<PlannedMod> parts;
    for (const Folder& folder : folders) {
        for (const auto& [key, child] : children_of(entries, folder.path)) {
            if (child.folder) {
                EntryPath source = folder.path;
                source.push_back(child.name);
                parts.push_back({std::move(source), child.name, folder.type});
            }
        }
    }
    return parts;
}

bool is_layout_folder(const std::string& name) {
    const std::string key = folded(name);
    return key == "mods" || key == "maps" || key == "assets";
}

InstallPlan decide_layout(const std::vector<Cleaned>& entries, const std::string& stem) {
    EntryPath base;
    std::string name = stem;
    const auto top = children_of(entries, base);
    if (top.size() == 1 && top.begin()->second.folder &&
        !is_layout_folder(top.begin()->second.name)) {
        name = top.begin()->second.name;
        base.push_back(name);
    }
    const auto children = children_of(entries, base);
    InstallPlan plan;
    if (has_file(children, "mod.txt")) {
        plan.parts.push_back({base, name, ModType::BltMods});
    } else if (has_file(children, "main.xml")) {
        plan.choices = looks_like_map(entries, base)
                           ? std::vector<ModType>{ModType::BeardLibMaps, ModType::ModOverrides}
                           : std::vector<ModType>{ModType::ModOverrides, ModType::BeardLibMaps};
        plan.parts.push_back({base, name, plan.choices.front()});
    } else if (auto parts = game_layout_parts(entries, base); !parts.empty()) {
        plan.parts = std::move(parts);
    } else {
        plan.choices = {ModType::BltMods, ModType::ModOverrides, ModType::BeardLibMaps};
        plan.parts.push_back({base, name, ModType::BltMods});
    }
    return plan;
}

const PlannedMod* part_of(const InstallPlan& plan, const EntryPath& path) {
    for (const PlannedMod& part : plan.parts) {
        if (path.size() > part.source.size() && starts_with(path, part.source)) {
            return &part;
        }
    }
    return nullptr;
}

// Links must stay inside their own mod: a symbolic link's target, and the entry a
// hard link names.
std::optional<PlanRefusal> check_link(const Cleaned& item, const PlannedMod& part,
                                      const std::vector<Cleaned>& entries) {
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
    const bool inside =
        path && path->size() > part.source.size() && starts_with(*path, part.source);
    for (const Cleaned& other : entries) {
        if (inside && other.entry->kind == Kind::File && other.path == *path) {
            return std::nullopt;
        }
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
    InstallPlan plan = decide_layout(entries, stem);
    for (const PlannedMod& part : plan.parts) {
        if (is_reserved_name(part.name)) {
            return PlanRefusal{part.name, kReservedReason};
        }
    }
    for (const Cleaned& item : entries) {
        const PlannedMod* part = part_of(plan, item.path);
        if (!part || item.entry->kind == Kind::Folder) {
            continue;
        }
        if (item.entry->kind == Kind::Link || item.entry->kind == Kind::HardLink) {
            if (auto refusal = check_link(item, *part, entries)) {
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
