#pragma once

#include "app/dialogs.h"
#include "app/observable_text.h"
#include "modlibrary/mod_list_model.h"
#include "modlibrary/mod_locations.h"
#include "modlibrary/mod_paths.h"
#include "platform/platform.h"
#include "theme/palette.h"

#include <QObject>
#include <filesystem>
#include <optional>
#include <variant>
#include <vector>

class QFrame;
class QPushButton;
class QLineEdit;
class QTreeView;
class QWidget;

namespace corvane {

// One selected row of the mod list.
struct SelectedMod {
    int item_id = 0;
    QString name;
    QString type;
    QString status;
    std::filesystem::path path;
};

// The application: owns every piece of state for the whole run; each button of the
// window starts one of its operations.
class Corvane : public QObject {
    Q_OBJECT

public:
    Corvane(QWidget* root, Dialogs& dialogs, Platform& platform);

    // Checked access to the folder field: the path as typed, or nothing after an
    // error box when the field is empty or names nothing that exists.
    std::optional<std::filesystem::path> get_game_dir();
    // False when a folder could not be created (a box has told why).
    bool create_folders(bool show_message = true);

    // The mod list.
    void refresh_mods();
    // Appends the mods of one folder and returns how many, or the listing failure.
    std::variant<int, QString> add_mods_to_tree(std::size_t location, bool enabled,
                                                const std::filesystem::path& folder);
    std::vector<SelectedMod> get_selected_mods();
    void enable_selected();
    void disable_selected();
    void move_selected_mods(bool enable);
    void delete_selected();

    // The game folder. Adopting shows it in the field in normal form, creates the mod
    // folders and lists the mods; false when it stopped part-way (a box has told why).
    bool set_game_folder(const std::filesystem::path& path, bool show_message = true);
    void select_folder();
    void open_game_folder();
    void handle_auto_detect();
    std::optional<std::filesystem::path> auto_detect_payday2();

    QWidget* root;
    ObservableText game_path;
    ObservableText status_text;
    ObservableText enabled_count;
    ObservableText disabled_count;
    ObservableText total_count;
    // Row identifier (the row number since the last refresh) to the mod's folder.
    ModPaths path_by_item_id;
    std::vector<ModLocation> mod_locations;
    Palette colors;
    QTreeView* tree = nullptr;
    QLineEdit* path_entry = nullptr;

private:
    // Rebuilds the list; returns why a mod folder could not be listed, the one case
    // in which the action's own status text is not written afterwards.
    std::optional<QString> rebuild_mod_list();
    void show_listing_failure(const QString& failure);
    // Adoption without boxes: returns what failed part-way, for the status line.
    std::optional<QString> adopt_quietly(const std::filesystem::path& path);
    void detect_at_startup();
    void setup_style();
    void build_ui();
    QFrame* create_stat_card(QWidget* parent, const QString& title, ObservableText& value_var);
    QWidget* build_header();
    QWidget* build_folder_card();
    QWidget* build_counter_row();
    QWidget* build_toolbar();
    QTreeView* build_mod_list();
    QPushButton* add_button(QWidget* parent, const QString& text, const char* object_name,
                            const char* style = nullptr);

    ModListModel* model_ = nullptr;
    std::vector<ModRow> pending_rows_;
    Dialogs& dialogs_;
    Platform& platform_;
};

} // namespace corvane
