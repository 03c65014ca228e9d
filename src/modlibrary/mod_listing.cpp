#include "modlibrary/mod_listing.h"

namespace corvane {

void ModListing::clear() {
    paths_.clear();
    rows_.clear();
    enabled_ = 0;
}

void ModListing::add_folder(std::size_t location, bool enabled, const std::filesystem::path& folder,
                            const fileops::NameList& names) {
    paths_.add_folder(folder, names);
    rows_.insert(rows_.end(), names.size(), ModRow{static_cast<quint16>(location), enabled});
    if (enabled) {
        enabled_ += static_cast<int>(names.size());
    }
}

} // namespace corvane
