// A BLT mod's mod.txt: strict JSON first, then the loader's comments and trailing commas.
#include "fuzz_check.h"
#include "modlibrary/mod_definition.h"
#include "modlibrary/relaxed_json.h"

#include <QJsonDocument>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const corvane::ModDefinition definition = corvane::parse_mod_definition(text);
    FUZZ_CHECK(!definition.error || definition.name.isEmpty());
    FUZZ_CHECK(!definition.error || !definition.error->isEmpty());
    QJsonParseError strict{};
    QJsonDocument::fromJson(text, &strict);
    FUZZ_CHECK(!definition.relaxed || strict.error != QJsonParseError::NoError);
    FUZZ_CHECK(corvane::without_comments_and_trailing_commas(text).size() <= text.size());
    return 0;
}
