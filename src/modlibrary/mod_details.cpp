#include "modlibrary/mod_details.h"

namespace corvane {

ModDetails read_mod_details(const std::filesystem::path& mod, bool blt) {
    ModDetails details;
    if (blt) {
        details.definition = read_mod_definition(mod);
    } else {
        details.beardlib = read_beardlib_main(mod);
    }
    if (!details.definition && !details.beardlib) {
        details.size = measure_folder(mod);
    }
    return details;
}

} // namespace corvane
