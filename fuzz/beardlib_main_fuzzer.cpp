// A BeardLib map's or override's main.xml: the top element and its update module.
#include "fuzz_check.h"
#include "modlibrary/beardlib_main.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const corvane::BeardLibMain main = corvane::parse_beardlib_main(text);
    FUZZ_CHECK(!main.error || main.error->contains(QStringLiteral("line")));
    return 0;
}
