#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace bench {

// An ext4 file system in an image file under `work`, mounted through a loop device
// for as long as this lives: a real disk file system of its own, so a flush of it
// costs what it costs on a player's drive and waits for nobody else's writes. Needs
// root; `folder` is empty otherwise, with why in `why_not`.
class LoopDrive {
public:
    LoopDrive(const std::filesystem::path& work, const std::string& size);
    ~LoopDrive();
    LoopDrive(const LoopDrive&) = delete;
    LoopDrive& operator=(const LoopDrive&) = delete;

    std::optional<std::filesystem::path> folder;
    std::string why_not;

private:
    std::filesystem::path image_;
};

} // namespace bench
