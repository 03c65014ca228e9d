#include "modinstall/existing_mods.h"

#include "modlibrary/beardlib_main.h"
#include "modlibrary/mod_definition.h"
#include "modlibrary/mod_summary.h"
#include "paths/path_text.h"

#include <set>

namespace corvane {

namespace fs = std::filesystem;

namespace {

bool entry_at(const fs::path& path) {
    std::error_code error;
    return fs::symlink_status(path, error).type() != fs::file_type::not_found;
}

std::string folded_path(const EntryPath& path, std::size_t from) {
    std::string text;
    for (std::size_t i = from; i < path.size(); ++i) {
        if (i > from) {
            text += '/';
        }
        text += folded(path[i]);
    }
    return text;
}

bool below(const EntryPath& path, const EntryPath& folder) {
    if (path.size() <= folder.size()) {
        return false;
    }
    for (std::size_t i = 0; i < folder.size(); ++i) {
        if (folded(path[i]) != folded(folder[i])) {
            return false;
        }
    }
    return true;
}

// What the archive holds of one part: its files' folded paths, and its version.
struct PartFiles {
    std::set<std::string> files;
    QString mod_txt_version;
    QString main_xml_version;
};

PartFiles files_of(const ArchiveContents& contents, const PlannedMod& part) {
    PartFiles found;
    for (const ArchiveEntry& entry : contents.entries) {
        const auto cleaned = clean_entry_path(entry.name);
        const auto* path = std::get_if<EntryPath>(&cleaned);
        if (!path || entry.kind == ArchiveEntry::Kind::Folder || !below(*path, part.source)) {
            continue;
        }
        const std::string relative = folded_path(*path, part.source.size());
        found.files.insert(relative);
        const QByteArrayView text(entry.text.data(), static_cast<qsizetype>(entry.text.size()));
        if (relative == "mod.txt" || (relative == "mod.json" && found.mod_txt_version.isEmpty())) {
            found.mod_txt_version = parse_mod_definition(text).version;
        } else if (relative == "main.xml") {
            found.main_xml_version = parse_beardlib_main(text).version;
        }
    }
    return found;
}

// The installed mod's files the archive does not hold. Links are not followed.
QStringList only_in(const fs::path& mod, const std::set<std::string>& archive) {
    QStringList names;
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(mod, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        if (it->is_directory(error) && !it->is_symlink(error)) {
            continue;
        }
        const std::u8string relative = it->path().lexically_relative(mod).generic_u8string();
        EntryPath parts;
        std::string part;
        for (const char8_t c : relative) {
            if (c == '/') {
                parts.push_back(std::move(part));
                part.clear();
            } else {
                part += static_cast<char>(c);
            }
        }
        parts.push_back(std::move(part));
        if (!archive.count(folded_path(parts, 0))) {
            names << QString::fromUtf8(reinterpret_cast<const char*>(relative.data()),
                                       static_cast<qsizetype>(relative.size()));
        }
    }
    names.sort();
    return names;
}

} // namespace

std::vector<ExistingMod> find_existing_mods(const ArchiveContents& contents,
                                            const InstallPlan& plan, const fs::path& game_dir,
                                            const std::vector<ModLocation>& locations) {
    std::vector<ExistingMod> existing;
    for (std::size_t i = 0; i < plan.parts.size(); ++i) {
        const PlannedMod& part = plan.parts[i];
        const ModLocation& location = location_of(locations, part.type);
        for (const QString& folder : {location.enabled_folder, location.disabled_folder}) {
            const fs::path mod = join_relative(game_dir, folder) / path_from_utf8(part.name);
            if (!entry_at(mod)) {
                continue;
            }
            const PartFiles files = files_of(contents, part);
            ExistingMod found{i, mod, folder == location.enabled_folder, {}, {}, {}};
            found.old_version = read_mod_summary(mod).version;
            found.new_version =
                files.mod_txt_version.isEmpty() ? files.main_xml_version : files.mod_txt_version;
            found.only_in_old = only_in(mod, files.files);
            existing.push_back(std::move(found));
            break;
        }
    }
    return existing;
}

std::string free_mod_name(const std::string& name, const std::vector<fs::path>& folders) {
    const auto free = [&](const std::string& candidate) {
        for (const fs::path& folder : folders) {
            if (entry_at(folder / path_from_utf8(candidate))) {
                return false;
            }
        }
        return true;
    };
    if (free(name)) {
        return name;
    }
    for (int number = 2;; ++number) {
        std::string candidate = name + " (" + std::to_string(number) + ")";
        if (free(candidate)) {
            return candidate;
        }
    }
}

} // namespace corvane
