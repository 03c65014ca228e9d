#include "fileops/copy_record.h"

namespace corvane::fileops {

void CopyRecord::add(std::uint64_t device, std::uint64_t id, const State& state) {
    entries_[{device, id}] = state;
}

bool CopyRecord::unchanged(std::uint64_t device, std::uint64_t id, const State& now) const {
    const auto found = entries_.find({device, id});
    return found != entries_.end() && found->second == now;
}

} // namespace corvane::fileops
