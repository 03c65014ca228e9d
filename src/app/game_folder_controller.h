#pragma once

#include "app/list_refresh.h"
#include "gamefolder/game_folder_service.h"
#include "modlibrary/mod_library.h"

#include <QString>
#include <filesystem>
#include <functional>
#include <optional>

namespace corvane {

class Dialogs;
class ObservableText;
class StatusLine;

// The game folder: the field that holds it, choosing it, finding it through Steam,
// adopting it (its mod folders made and its mods listed) and opening it.
class GameFolderController {
public:
    // `work_notice` tells what the last listing said of interrupted work.
    GameFolderController(ObservableText& game_path, const GameFolderService& service,
                         const ModLibrary& library, Dialogs& dialogs, StatusLine& status,
                         ListRefresh relist, std::function<QString()> work_notice);

    // The path as typed, or nothing after an error box when the field is empty or
    // names nothing that exists.
    std::optional<std::filesystem::path> get_game_dir();
    // False when a folder could not be created (a box has told why).
    bool create_folders(bool show_message);
    // Shows `path` in the field in normal form, creates the mod folders and lists the
    // mods; false when it stopped part-way (a box has told why).
    bool set_game_folder(const std::filesystem::path& path, bool show_message);
    void select_folder();
    void open_game_folder();
    void open_folder(const std::filesystem::path& folder);
    void handle_auto_detect();
    std::optional<std::filesystem::path> auto_detect_payday2() const;
    // Start-up: adopts the folder found without any box, telling only the status line.
    void detect_at_startup();

private:
    // Adoption without boxes: returns what failed part-way, for the status line.
    std::optional<QString> adopt_quietly(const std::filesystem::path& path);

    ObservableText& game_path_;
    const GameFolderService& service_;
    const ModLibrary& library_;
    Dialogs& dialogs_;
    StatusLine& status_;
    ListRefresh relist_;
    std::function<QString()> work_notice_;
};

} // namespace corvane
