#include "modlibrary/name_order.h"

#include "paths/path_text.h"

#include <algorithm>
#include <numeric>

namespace corvane {

namespace {

// A name as text for sorting: decoded with replacement characters rather than as
// shown, so bytes that are not UTF-8 sort after every letter.
template <typename Char> QString sort_text(std::basic_string_view<Char> name) {
    if constexpr (sizeof(Char) == 1) {
        return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    } else {
        return native_text(name);
    }
}

// Appends the key of `name` to `keys`: ASCII is lowered in place (its UTF-8 is
// itself); anything else goes through Qt's full lower-case mapping.
void append_key(fileops::NativeView name, std::string& keys) {
    const bool ascii = std::all_of(name.begin(), name.end(), [](auto c) {
        return static_cast<std::make_unsigned_t<decltype(c)>>(c) < 0x80;
    });
    if (ascii) {
        for (const auto c : name) {
            keys += static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
        }
        return;
    }
    const QByteArray key = case_blind_key(sort_text(name));
    keys.append(key.constData(), static_cast<std::size_t>(key.size()));
}

} // namespace

QByteArray case_blind_key(const QString& name) { return name.toLower().toUtf8(); }

fileops::NameList sorted_case_blind(const fileops::NameList& names) {
    std::string keys;
    std::vector<std::uint32_t> key_ends;
    key_ends.reserve(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        append_key(names[i], keys);
        key_ends.push_back(static_cast<std::uint32_t>(keys.size()));
    }
    std::vector<std::string_view> key_of(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::uint32_t begin = i == 0 ? 0 : key_ends[i - 1];
        key_of[i] = std::string_view(keys).substr(begin, key_ends[i] - begin);
    }
    std::vector<std::uint32_t> order(names.size());
    std::iota(order.begin(), order.end(), 0u);
    // Ties fall back to the listing order, which makes the sort stable. string_view
    // compares as unsigned bytes, so UTF-8 keys compare by code point.
    std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
        const int by_key = key_of[a].compare(key_of[b]);
        return by_key != 0 ? by_key < 0 : a < b;
    });
    fileops::NameList sorted;
    sorted.reserve(names.size(), keys.size());
    for (const std::uint32_t index : order) {
        sorted.add(names[index]);
    }
    return sorted;
}

} // namespace corvane
