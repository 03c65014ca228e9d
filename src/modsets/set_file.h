#pragma once

#include <QByteArray>
#include <QString>
#include <filesystem>
#include <optional>

namespace corvane {

// Writes `text` to `path` whole or not at all: a failure leaves any file that was
// there as it was. Returns why it could not be written, with the path.
std::optional<QString> save_set_file(const std::filesystem::path& path, const QByteArray& text);

} // namespace corvane
