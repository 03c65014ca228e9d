#include "fileops/copy_record.h"

namespace corvane::fileops {

void CopyRecord::add(std::string key, const State& state) {
    entries_.insert_or_assign(std::move(key), state);
}

bool CopyRecord::unchanged(const std::string& key, const State& now) const {
    const auto found = entries_.find(key);
    return found != entries_.end() && found->second == now;
}

} // namespace corvane::fileops
