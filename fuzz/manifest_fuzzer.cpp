// The game's application manifest: its first "installdir" entry.
#include "fuzz_check.h"
#include "gamefolder/detection.h"
#include "gamefolder/text_file.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = corvane::decode_utf8_dropping_invalid(
        QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    const QString install_dir = corvane::install_dir_in_manifest(text);
    FUZZ_CHECK(!install_dir.isEmpty());
    FUZZ_CHECK(!install_dir.contains(QLatin1Char('"')));
    FUZZ_CHECK(install_dir == QStringLiteral("PAYDAY 2") || text.contains(install_dir));
    return 0;
}
