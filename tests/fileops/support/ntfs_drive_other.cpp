#include "ntfs_drive.h" // beside it: also built into the core tests

namespace corvane::fileops::testing {

const NtfsDrive& ntfs_drive() {
    static const NtfsDrive none{std::nullopt, "an NTFS drive through ntfs-3g is made on Linux"};
    return none;
}

} // namespace corvane::fileops::testing
