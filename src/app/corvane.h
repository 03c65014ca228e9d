#pragma once

#include "app/dialogs.h"
#include "app/observable_text.h"
#include "modlibrary/mod_locations.h"
#include "platform/platform.h"
#include "theme/palette.h"

#include <QObject>
#include <filesystem>
#include <optional>
#include <vector>

class QFrame;
class QPushButton;
class QLineEdit;
class QTreeView;
class QWidget;

namespace corvane {

class ModListModel;

// The application: owns every piece of state for the whole run; each button of the
// window starts one of its operations.
class Corvane : public QObject {
    Q_OBJECT

public:
    Corvane(QWidget* root, Dialogs& dialogs, Platform& platform);

    // Checked access to the folder field: the path as typed, or nothing after an
    // error box when the field is empty or names nothing that exists.
    std::optional<std::filesystem::path> get_game_dir();
    void create_folders(bool show_message = true);

    QWidget* root;
    ObservableText game_path;
    ObservableText status_text;
    ObservableText enabled_count;
    ObservableText disabled_count;
    ObservableText total_count;
    // Row identifier (the row number since the last refresh) to the mod's folder.
    std::vector<std::filesystem::path> path_by_item_id;
    std::vector<ModLocation> mod_locations;
    Palette colors;
    QTreeView* tree = nullptr;
    QLineEdit* path_entry = nullptr;

private:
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
    Dialogs& dialogs_;
    Platform& platform_;
};

} // namespace corvane
