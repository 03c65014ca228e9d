#pragma once

#include <QByteArrayView>
#include <QString>
#include <filesystem>
#include <optional>

namespace corvane {

// Decodes UTF-8, dropping every byte that is not part of a valid sequence (each
// maximal invalid part is dropped; the byte after it is decoded afresh).
QString decode_utf8_dropping_invalid(QByteArrayView bytes);

// Reads a whole text file in one go as UTF-8, dropping invalid bytes; nothing when
// the file cannot be read.
std::optional<QString> read_text_file(const std::filesystem::path& path);

} // namespace corvane
