#include "modchecks/in_game_state.h"

#include "modlibrary/relaxed_json.h"
#include "modlibrary/small_file.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

namespace corvane {

namespace fs = std::filesystem;

namespace {

std::optional<QJsonObject> read_json_object(const fs::path& path) {
    const auto content = read_small_file(path);
    const QByteArray* bytes = std::get_if<QByteArray>(&content);
    if (!bytes) {
        return std::nullopt;
    }
    QJsonParseError error{};
    const QJsonDocument document =
        QJsonDocument::fromJson(without_comments_and_trailing_commas(*bytes), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return std::nullopt;
    }
    return document.object();
}

// Lua's truth: everything but nil and false.
bool truthy(const QJsonValue& value) {
    return !value.isUndefined() && !value.isNull() && !(value.isBool() && !value.toBool());
}

} // namespace

std::optional<InGameProfile> read_in_game_profile(const fs::path& game) {
    const auto data = read_json_object(game / "mods" / "saves" / "blt_data.txt");
    if (!data) {
        return std::nullopt;
    }
    QJsonArray profiles = data->value(QLatin1String("profiles")).toArray();
    if (profiles.isEmpty()) {
        QJsonObject only;
        only.insert(QLatin1String("mods"), data->value(QLatin1String("mods")));
        profiles.append(only);
    }
    const QJsonValue index = data->value(QLatin1String("profile_index"));
    const int wanted = index.isDouble() ? static_cast<int>(index.toDouble()) : 1;
    InGameProfile profile;
    profile.number = std::clamp(wanted, 1, static_cast<int>(profiles.size()));
    const QJsonObject chosen = profiles.at(profile.number - 1).toObject();
    profile.name = chosen.value(QLatin1String("name")).toString();
    const QJsonObject mods = chosen.value(QLatin1String("mods")).toObject();
    for (auto it = mods.begin(); it != mods.end(); ++it) {
        // A listed mod is on only when its entry says so.
        if (!truthy(it.value().toObject().value(QLatin1String("enabled")))) {
            profile.disabled.insert(it.key());
        }
    }
    return profile;
}

bool switched_off_in(const InGameProfile& profile, const ModEntry& mod) {
    if (!mod.enabled || !is_blt_mod(mod) || !profile.disabled.contains(mod.folder)) {
        return false;
    }
    return mod.folder != QLatin1String("base") && !(mod.definition && mod.definition->undisablable);
}

std::vector<SwitchedOffInGame> find_switched_off(const ModSet& set, const InGameProfile& profile) {
    std::vector<SwitchedOffInGame> off;
    for (std::size_t id = 0; id < set.mods.size(); ++id) {
        if (switched_off_in(profile, set.mods[id])) {
            off.push_back({id, profile.number, profile.name});
        }
    }
    return off;
}

} // namespace corvane
