#include "modlibrary/beardlib_main.h"

#include "modlibrary/small_file.h"

#include <QXmlStreamReader>

namespace corvane {

BeardLibMain parse_beardlib_main(QByteArrayView text) {
    BeardLibMain main;
    QXmlStreamReader xml(text.toByteArray());
    int depth = 0;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            --depth;
        }
        if (token != QXmlStreamReader::StartElement) {
            continue;
        }
        ++depth;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (depth == 1) {
            main.name = attributes.value(QLatin1String("name")).toString();
            main.author = attributes.value(QLatin1String("author")).toString();
        } else if (depth == 2 && main.version.isEmpty() &&
                   xml.name() == QLatin1String("AssetUpdates")) {
            main.version = attributes.value(QLatin1String("version")).toString();
        }
    }
    if (xml.hasError()) {
        main.error = QStringLiteral("%1 at line %2, column %3")
                         .arg(xml.errorString())
                         .arg(xml.lineNumber())
                         .arg(xml.columnNumber());
    }
    return main;
}

std::optional<BeardLibMain> read_beardlib_main(const std::filesystem::path& mod_folder) {
    const std::filesystem::path path = mod_folder / "main.xml";
    if (!is_file(path)) {
        return std::nullopt;
    }
    const auto content = read_small_file(path);
    if (const auto* failure = std::get_if<QString>(&content)) {
        BeardLibMain main;
        main.error = *failure;
        return main;
    }
    return parse_beardlib_main(std::get<QByteArray>(content));
}

} // namespace corvane
