#pragma once

#include <filesystem>

namespace corvane {

enum class OsFamily { Windows, MacOS, Linux, Other };

// What Corvane asks of the operating system at the moment of use. Tests replace it
// to play each system.
class Platform {
public:
    virtual ~Platform() = default;

    virtual OsFamily os_family() const = 0;
    virtual std::filesystem::path home_folder() const = 0;
};

// The running system.
class SystemPlatform : public Platform {
public:
    OsFamily os_family() const override;
    std::filesystem::path home_folder() const override;
};

} // namespace corvane
