#include "gamefolder/path_set.h"

#include "paths/path_form.h"
#include "paths/path_text.h"

namespace corvane {

bool PathSet::add(const std::filesystem::path& path) {
    const bool windows = family_ == OsFamily::Windows;
    const QByteArray utf8 = path_to_text(path).toUtf8();
    const std::string normal =
        normal_form(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())),
                    windows ? PathFlavour::Windows : PathFlavour::Posix);
    std::string key = windows ? QString::fromUtf8(normal).toLower().toStdString() : normal;
    if (!keys_.insert(std::move(key)).second) {
        return false;
    }
    paths_.push_back(path);
    return true;
}

} // namespace corvane
