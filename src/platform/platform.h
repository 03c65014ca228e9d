#pragma once

#include <QString>
#include <QStringList>
#include <filesystem>
#include <optional>

namespace corvane {

enum class OsFamily { Windows, MacOS, Linux, Other };

// What Corvane asks of the operating system at the moment of use. Tests replace it
// to play each system.
class Platform {
public:
    virtual ~Platform() = default;

    virtual OsFamily os_family() const = 0;
    virtual std::filesystem::path home_folder() const = 0;
    // Starts `program` (the desktop's program that opens folders) with `arguments`,
    // without a shell and without waiting for it. Returns the system's description
    // of a failure to start, or nothing; a program that is not installed is named
    // as a missing opener.
    virtual std::optional<QString> start_program(const QString& program,
                                                 const QStringList& arguments) = 0;
    // Asks the Windows shell to open `folder` with its default action. Returns the
    // shell's description of a refusal, or nothing.
    virtual std::optional<QString> shell_open(const std::filesystem::path& folder) = 0;
};

// The family of the system Corvane runs on.
OsFamily host_os_family();

// The running system.
class SystemPlatform : public Platform {
public:
    OsFamily os_family() const override;
    std::filesystem::path home_folder() const override;
    std::optional<QString> start_program(const QString& program,
                                         const QStringList& arguments) override;
    std::optional<QString> shell_open(const std::filesystem::path& folder) override;
};

} // namespace corvane
