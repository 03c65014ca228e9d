#pragma once

#include <QByteArrayView>
#include <QString>
#include <filesystem>
#include <optional>

namespace corvane {

// What a BeardLib map or override says of itself in its main.xml: the name and
// author are attributes of the top element, the version is that of its update
// module (<AssetUpdates version="...">). Empty where the file does not say.
struct BeardLibMain {
    QString name;
    QString author;
    QString version;
    // Why the file does not parse, with line and column; what was read before the
    // fault is kept.
    std::optional<QString> error;
};

BeardLibMain parse_beardlib_main(QByteArrayView text);

// The main.xml at the top of `mod_folder`, or nothing when it has none.
std::optional<BeardLibMain> read_beardlib_main(const std::filesystem::path& mod_folder);

} // namespace corvane
