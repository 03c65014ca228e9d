// Steam's library list: decoding with invalid bytes dropped, then both scans.
#include "fuzz_check.h"
#include "gamefolder/steam_discovery.h"
#include "gamefolder/text_file.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = corvane::decode_utf8_dropping_invalid(
        QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    // Whatever was dropped, what is left is well-formed text.
    FUZZ_CHECK(text.toUtf8().size() <= static_cast<qsizetype>(size));
    FUZZ_CHECK(QString::fromUtf8(text.toUtf8()) == text);
    for (const QString& value : corvane::scan_library_list(text)) {
        FUZZ_CHECK(!value.isEmpty());
        FUZZ_CHECK(!value.contains(QLatin1Char('"')));
    }
    return 0;
}
