#include "modlibrary/loader_folders.h"

namespace corvane {

std::optional<LoaderFolder> loader_folder(const QString& name) {
    struct Known {
        const char* name;
        LoaderFolder folder;
    };
    static const Known known[] = {{"base", LoaderFolder::Base},
                                  {"logs", LoaderFolder::Logs},
                                  {"saves", LoaderFolder::Saves},
                                  {"downloads", LoaderFolder::Downloads}};
    for (const Known& k : known) {
        if (name.compare(QLatin1String(k.name), Qt::CaseInsensitive) == 0) {
            return k.folder;
        }
    }
    return std::nullopt;
}

} // namespace corvane
