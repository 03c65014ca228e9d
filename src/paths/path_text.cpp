#include "paths/path_text.h"

#include "paths/path_form.h"

#include <QStringList>
#include <cctype>
#include <string>
#include <type_traits>

namespace corvane {

namespace fs = std::filesystem;
constexpr bool kWideNativePaths = std::is_same_v<fs::path::value_type, wchar_t>;

namespace {

bool is_continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the valid UTF-8 sequence at `at`, or 0 when the byte there starts
// none (a stray continuation, an overlong form, a surrogate, past U+10FFFF).
std::size_t utf8_length(std::string_view bytes, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[at + i]); };
    const std::size_t left = bytes.size() - at;
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF; // the allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (left < length || byte(1) < low || byte(1) > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (!is_continuation(byte(i))) {
            return 0;
        }
    }
    return length;
}

bool is_hex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

// Whether `\xHH` starts at `at`.
bool escape_at(std::string_view bytes, std::size_t at) {
    return at + 3 < bytes.size() && bytes[at] == '\\' && bytes[at + 1] == 'x' &&
           is_hex(bytes[at + 2]) && is_hex(bytes[at + 3]);
}

// Names are bytes on these systems and need not be UTF-8. Each byte that is not part
// of valid UTF-8 is written \xHH, so two different names never look alike, and a
// backslash that would read as such an escape is written \x5C; text_to_bytes turns
// every \xHH back into its byte, so a path survives the round trip through text.
QString bytes_to_text(std::string_view bytes) {
    QString text;
    std::size_t run = 0; // start of the valid UTF-8 not yet appended
    const auto flush = [&](std::size_t end) {
        text += QString::fromUtf8(bytes.data() + run, static_cast<qsizetype>(end - run));
    };
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t length = escape_at(bytes, at) ? 0 : utf8_length(bytes, at);
        if (length > 0) {
            at += length;
            continue;
        }
        flush(at);
        const auto byte = static_cast<unsigned char>(bytes[at]);
        text += QStringLiteral("\\x") + QString::number(byte, 16).toUpper().rightJustified(2, u'0');
        run = ++at;
    }
    flush(bytes.size());
    return text;
}

std::string text_to_bytes(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    const std::string_view view(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    std::string bytes;
    bytes.reserve(view.size());
    for (std::size_t at = 0; at < view.size();) {
        if (escape_at(view, at)) {
            bytes += static_cast<char>(std::stoi(std::string(view.substr(at + 2, 2)), nullptr, 16));
            at += 4;
        } else {
            bytes += view[at++];
        }
    }
    return bytes;
}

} // namespace

QString path_to_text(const fs::path& path) {
    if constexpr (kWideNativePaths) {
        return QString::fromStdWString(path.wstring());
    } else {
        return bytes_to_text(path.string());
    }
}

fs::path path_from_text(const QString& text) {
    if constexpr (kWideNativePaths) {
        return fs::path(text.toStdWString());
    } else {
        return fs::path(text_to_bytes(text));
    }
}

QString native_text(std::string_view name) { return bytes_to_text(name); }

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
