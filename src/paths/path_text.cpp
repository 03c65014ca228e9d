#include "paths/path_text.h"

#include "paths/path_form.h"

#include <QStringList>
#include <type_traits>

namespace corvane {

namespace fs = std::filesystem;
constexpr bool kWideNativePaths = std::is_same_v<fs::path::value_type, wchar_t>;

QString path_to_text(const fs::path& path) {
    if constexpr (kWideNativePaths) {
        return QString::fromStdWString(path.wstring());
    } else {
        return QString::fromUtf8(path.string());
    }
}

fs::path path_from_text(const QString& text) {
    if constexpr (kWideNativePaths) {
        return fs::path(text.toStdWString());
    } else {
        return fs::path(text.toUtf8().toStdString());
    }
}

QString native_text(std::string_view name) {
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

QString native_text(std::wstring_view name) {
    return QString::fromWCharArray(name.data(), static_cast<qsizetype>(name.size()));
}

QString display_path(const fs::path& path) {
    const QByteArray utf8 = path_to_text(path).toUtf8();
    const std::string normal =
        normal_form(std::string_view(utf8.constData(), utf8.size()), host_path_flavour());
    return QString::fromUtf8(normal);
}

fs::path join_relative(const fs::path& base, const QString& relative) {
    fs::path joined = base;
    for (const QString& component : relative.split(u'/', Qt::SkipEmptyParts)) {
        joined /= path_from_text(component);
    }
    return joined;
}

bool path_exists(const fs::path& path) {
    std::error_code error;
    return fs::exists(path, error);
}

bool is_folder(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

} // namespace corvane
