#include "modinstall/mod_placement.h"

#include <QXmlStreamReader>
#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace corvane {

namespace {

// The folders the game's asset database is made of, as BeardLib looks for overrides
// in them, and the extensions of the files in it.
constexpr std::array<std::string_view, 15> kAssetFolders = {
    "anims",    "core",       "effects", "environments",   "fonts",
    "gamedata", "guis",       "movies",  "physic_effects", "settings",
    "shaders",  "soundbanks", "strings", "units",          "packages"};
constexpr std::array<std::string_view, 16> kAssetExtensions = {"texture",
                                                               "model",
                                                               "unit",
                                                               "material_config",
                                                               "object",
                                                               "bnk",
                                                               "movie",
                                                               "font",
                                                               "effect",
                                                               "animation",
                                                               "sequence_manager",
                                                               "cooked_physics",
                                                               "physic_effect",
                                                               "stream",
                                                               "merged_font",
                                                               "dds"};
// Files that come with mods without being part of what the game loads.
constexpr std::array<std::string_view, 8> kNoteExtensions = {"txt", "md",  "pdf",  "url",
                                                             "png", "jpg", "jpeg", "html"};

template <std::size_t N>
bool listed(const std::array<std::string_view, N>& list, std::string_view name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

std::string extension_of(const std::string& name) {
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : folded(name.substr(dot + 1));
}

const std::string& name_of(const EntryNode& node) { return node.name(); }

bool has_asset_folder(const EntryNode& node) {
    for (const EntryNode* child : node.folders()) {
        if (listed(kAssetFolders, folded(name_of(*child)))) {
            return true;
        }
    }
    return false;
}

// Whether every file below `node` is one of the game's assets (notes aside), and
// there is at least one.
bool only_assets(const EntryNode& node) {
    std::vector<const EntryNode*> files;
    node.collect_files(files);
    bool any = false;
    for (const EntryNode* file : files) {
        const std::string extension = extension_of(name_of(*file));
        if (listed(kAssetExtensions, extension)) {
            any = true;
        } else if (!listed(kNoteExtensions, extension)) {
            return false;
        }
    }
    return any;
}

// Whether the files directly in `node` are only such notes as readmes and licences.
bool only_notes(const EntryNode& node) {
    for (const auto& [key, child] : node.children) {
        if (!child.folder && !listed(kNoteExtensions, extension_of(name_of(child))) &&
            !extension_of(name_of(child)).empty()) {
            return false;
        }
    }
    return true;
}

bool is_mod_definition(const EntryNode& node) {
    return node.file("mod.txt") || node.file("mod.json") || node.file("supermod.xml");
}

// What a main.xml tells of where its mod belongs, from its elements (names and
// values compared in any case); what follows a fault in the file is not read.
struct MainXmlSigns {
    bool level = false;   // a <level…> or <narrative> module: a map
    bool scripts = false; // <hooks> or <classes>: Lua for mods/
    QString framework;    // the first framework="…" named, in lower case
};

MainXmlSigns read_main_xml(const std::string& text) {
    MainXmlSigns signs;
    QXmlStreamReader xml(QByteArray::fromRawData(text.data(), static_cast<qsizetype>(text.size())));
    while (!xml.atEnd() && xml.readNext() != QXmlStreamReader::Invalid) {
        if (!xml.isStartElement()) {
            continue;
        }
        const QString name = xml.name().toString().toLower();
        signs.level = signs.level || name.startsWith(QLatin1String("level")) ||
                      name == QLatin1String("narrative");
        signs.scripts =
            signs.scripts || name == QLatin1String("hooks") || name == QLatin1String("classes");
        for (const QXmlStreamAttribute& attribute : xml.attributes()) {
            if (signs.framework.isEmpty() &&
                attribute.name().compare(QLatin1String("framework"), Qt::CaseInsensitive) == 0) {
                signs.framework = attribute.value().toString().toLower();
            }
        }
    }
    return signs;
}

// What a folder with a BeardLib main.xml is, when its contents say so.
std::optional<ModType> beardlib_type(const EntryNode& node) {
    const EntryNode* main = node.file("main.xml");
    const MainXmlSigns signs =
        main && main->entry ? read_main_xml(main->entry->text) : MainXmlSigns();
    const auto levels = node.children.find("levels");
    if (signs.level || (levels != node.children.end() && levels->second.folder)) {
        return ModType::BeardLibMaps;
    }
    // The framework a main.xml names loads the mod wherever it sits.
    if (signs.framework == QLatin1String("map")) {
        return ModType::BeardLibMaps;
    }
    if (signs.framework == QLatin1String("add")) {
        return ModType::ModOverrides;
    }
    if (signs.framework == QLatin1String("base") || signs.scripts) {
        return ModType::BltMods;
    }
    if (has_asset_folder(node)) {
        return ModType::ModOverrides;
    }
    return std::nullopt;
}

// The nearest folder name at or above `node` other than the game's own, else `stem`.
std::string meaningful_name(const EntryNode& node, const std::string& stem) {
    const EntryPath path = node.path();
    for (auto at = path.rbegin(); at != path.rend(); ++at) {
        const std::string key = folded(*at);
        if (key != "assets" && key != "mod_overrides") {
            return *at;
        }
    }
    return stem;
}

bool is_layout_folder(const std::string& key) {
    return key == "mods" || key == "maps" || key == "assets";
}

// The mods inside a copy of the game folder's own layout at `node`, each to its
// folder; loose files beside them are no mod and stay out.
std::vector<PlannedMod> game_layout_parts(const EntryNode& node) {
    struct Folder {
        const EntryNode* node;
        ModType type;
    };
    std::vector<Folder> folders;
    for (const EntryNode* child : node.folders()) {
        const std::string key = folded(name_of(*child));
        if (key == "mods") {
            folders.push_back({child, ModType::BltMods});
        } else if (key == "maps") {
            folders.push_back({child, ModType::BeardLibMaps});
        } else if (key == "assets") {
            const auto inside = child->folders();
            if (inside.size() != 1 || child->children.size() != 1 ||
                folded(name_of(*inside.front())) != "mod_overrides") {
                return {};
            }
            folders.push_back({inside.front(), ModType::ModOverrides});
        } else {
            return {}; // a folder the game's layout does not have
        }
    }
    std::stable_sort(folders.begin(), folders.end(),
                     [](const Folder& a, const Folder& b) { return a.type < b.type; });
    std::vector<PlannedMod> parts;
    for (const Folder& folder : folders) {
        for (const EntryNode* mod : folder.node->folders()) {
            parts.push_back({mod->path(), name_of(*mod), folder.type});
        }
    }
    return parts;
}

class Placer {
public:
    explicit Placer(const std::string& stem) : stem_(stem) {}

    // The mods at or below `node`, or nothing when its contents decide nothing.
    std::vector<PlannedMod> decide(const EntryNode& node) const {
        const std::string name = node.depth == 0 ? stem_ : name_of(node);
        if (is_mod_definition(node)) {
            return {{node.path(), name, ModType::BltMods}};
        }
        if (node.file("main.xml")) {
            if (const auto type = beardlib_type(node)) {
                return {{node.path(), name, *type}};
            }
            return {};
        }
        if (auto parts = game_layout_parts(node); !parts.empty()) {
            return parts;
        }
        if (has_asset_folder(node)) {
            return {{node.path(), meaningful_name(node, stem_), ModType::ModOverrides}};
        }
        const auto folders = node.folders();
        if (folders.size() == 1) {
            return decide(*folders.front());
        }
        if (folders.size() > 1) {
            std::vector<PlannedMod> parts;
            for (const EntryNode* folder : folders) {
                auto inside = decide(*folder);
                if (inside.empty()) {
                    parts.clear();
                    break;
                }
                parts.insert(parts.end(), inside.begin(), inside.end());
            }
            if (!parts.empty()) {
                return parts;
            }
        }
        return {};
    }

    // An archive of nothing but the game's assets with none of its folders: one
    // override with the archive's layout kept from its single top folder.
    std::vector<PlannedMod> asset_pack(const EntryNode& top) const {
        const EntryNode* base = &top;
        const auto folders = top.folders();
        if (folders.size() == 1 && !is_layout_folder(folded(name_of(*folders.front())))) {
            base = folders.front();
        }
        if (!only_assets(*base)) {
            return {};
        }
        return {{base->path(), meaningful_name(*base, stem_), ModType::ModOverrides}};
    }

    // The part the user places: where the single folders with nothing but notes
    // beside them end (a folder of the game's own layout is not passed).
    Placement undecided(const EntryNode& top) const {
        const EntryNode* base = &top;
        for (auto folders = base->folders(); folders.size() == 1 && only_notes(*base) &&
                                             !is_layout_folder(folded(name_of(*folders.front())));
             folders = base->folders()) {
            base = folders.front();
        }
        Placement placement;
        const std::string name = base->depth == 0 ? stem_ : name_of(*base);
        if (base->file("main.xml")) {
            placement.choices = {ModType::ModOverrides, ModType::BltMods, ModType::BeardLibMaps};
        } else {
            placement.choices = {ModType::BltMods, ModType::ModOverrides, ModType::BeardLibMaps};
        }
        placement.parts.push_back({base->path(), name, placement.choices.front()});
        for (const auto& [key, child] : base->children) {
            placement.found.push_back(name_of(child) + (child.folder ? "/" : ""));
        }
        return placement;
    }

private:
    const std::string& stem_;
};

} // namespace

Placement place_mods(const EntryNode& top, const std::string& archive_stem) {
    const Placer placer(archive_stem);
    Placement placement;
    placement.parts = placer.decide(top);
    if (placement.parts.empty()) {
        placement.parts = placer.asset_pack(top);
    }
    if (placement.parts.empty()) {
        return placer.undecided(top);
    }
    return placement;
}

} // namespace corvane
