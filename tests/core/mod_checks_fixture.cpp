#include "mod_checks_fixture.h"

namespace corvane::testing {

ModSet make_mod_set(const Scratch& game, const GameFiles& files) {
    for (const auto& [path, content] : files) {
        if (path.ends_with('/')) {
            game.make_dir(path);
        } else {
            game.write_file(path, content);
        }
    }
    const std::atomic<bool> cancelled{false};
    return read_mod_set(game.root(), cancelled);
}

std::string mod_path(const ModSet& set, std::size_t id) {
    return set.mods[id].path.lexically_relative(set.game).generic_string();
}

std::string mod_paths(const ModSet& set, const std::vector<std::size_t>& ids) {
    std::string out;
    for (const std::size_t id : ids) {
        out += (out.empty() ? "" : ", ") + mod_path(set, id);
    }
    return out;
}

} // namespace corvane::testing
