#pragma once

#include "app/dialogs.h"
#include "app/observable_text.h"
#include "gamefolder/game_folder_service.h"
#include "modinstall/install_plan.h"
#include "modlibrary/interrupted_work.h"
#include "modlibrary/mod_library.h"
#include "modlibrary/mod_problems.h"
#include "modlibrary/selected_mod.h"
#include "platform/platform.h"
#include "theme/palette.h"

#include <QObject>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeView;
class QWidget;

namespace corvane {

class ModDetailsPane;
class ModListModel;
class ModListProxy;
class ProblemScan;

// The application: owns the window and every piece of state for the whole run.
// Each operation is a thin step that asks the user what is needed, lets the mod
// library or the game folder service do the work, and shows the result.
class Corvane : public QObject {
    Q_OBJECT

public:
    Corvane(QWidget* root, Dialogs& dialogs, Platform& platform);
    ~Corvane() override;

    // Checked access to the folder field: the path as typed, or nothing after an
    // error box when the field is empty or names nothing that exists.
    std::optional<std::filesystem::path> get_game_dir();
    // False when a folder could not be created (a box has told why).
    bool create_folders(bool show_message = true);

    // The mod list.
    void refresh_mods();
    std::vector<SelectedMod> get_selected_mods();
    void enable_selected();
    void disable_selected();
    void move_selected_mods(bool enable);
    void delete_selected();
    // "Install Mod...": asks for archives and installs each, one after the other.
    void install_mods();
    // Installs the archives at `paths` (as chosen or dropped onto the window).
    void install_archives(const QStringList& paths);
    // Enter and double-click: enables the selection when every selected mod is
    // disabled, and otherwise disables it, as the matching button does.
    void toggle_selected();
    // Removes what interrupted work left behind (see rebuild_mod_list), after asking.
    void clean_up_work();
    void open_selected_mod_folder();
    void copy_selected_paths();

    // The game folder. Adopting shows it in the field in normal form, creates the mod
    // folders and lists the mods; false when it stopped part-way (a box has told why).
    bool set_game_folder(const std::filesystem::path& path, bool show_message = true);
    void select_folder();
    void open_game_folder();
    void handle_auto_detect();
    std::optional<std::filesystem::path> auto_detect_payday2();

    QWidget* root() const { return root_; }
    const ObservableText& game_path() const { return game_path_; }
    const ObservableText& status_text() const { return status_text_; }
    const ObservableText& enabled_count() const { return enabled_count_; }
    const ObservableText& disabled_count() const { return disabled_count_; }
    const ObservableText& total_count() const { return total_count_; }
    // Row identifier (the row of the list in its default order since the last
    // refresh) to the mod's folder.
    const ModPaths& path_by_item_id() const { return library_.listing().paths(); }
    const std::vector<ModLocation>& mod_locations() const { return library_.mod_locations(); }
    const Palette& colors() const { return colors_; }
    QTreeView* tree() const { return tree_; }
    QLineEdit* path_entry() const { return path_entry_; }

signals:
    // The marks of the last refresh are on the list.
    void problems_shown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Archives dropped onto the window are installed.
    bool take_drop(QEvent* event);

private:
    // Rebuilds the list; returns why a mod folder could not be listed, the one case
    // in which the action's own status text is not written afterwards.
    std::optional<QString> rebuild_mod_list();
    void show_listing_failure(const QString& failure);
    // Finishes what interrupted work left that is safe to finish alone, and keeps the
    // rest for clean_up_work().
    void recover_interrupted_work(const std::filesystem::path& game_dir);
    // After a listing, which finds the folders of installs that never ended: offers
    // to clean up and returns what the status line says of interrupted work.
    QString report_interrupted_work();
    // Shows the error box for one mod that could not be moved or deleted; safe to call
    // from the thread of long work, which waits until the box is closed.
    ModLibrary::FailureHandler failure_box(const QString& verb);
    // Runs `work` off the GUI thread with a progress window titled `title`, shown only
    // when the work lasts; `can_stop` offers to stop it.
    void run_with_progress(const QString& title, bool can_stop,
                           const std::function<void(fileops::WorkProgress&)>& work);
    // Installs one archive; returns how many mods it installed, or why not (after the
    // box has told the user), or that the user stopped or skipped it.
    struct InstallStep;
    InstallStep install_archive_file(const std::filesystem::path& archive,
                                     const std::filesystem::path& game_dir);
    // Where the one part of a plan goes, asked of the user; false when cancelled.
    bool ask_install_type(InstallPlan& plan);
    // Asks about each of the loader's own folders among `mods` that `touched` says the
    // action would disable or delete; returns the mods to go on with, in their order,
    // and moves those the user keeps to `kept`.
    std::vector<SelectedMod>
    confirm_loader_folders(std::vector<SelectedMod> mods, const QString& action,
                           std::vector<SelectedMod>& kept,
                           const std::function<bool(const SelectedMod&)>& touched);
    // Adoption without boxes: returns what failed part-way, for the status line.
    std::optional<QString> adopt_quietly(const std::filesystem::path& path);
    void detect_at_startup();
    void show_selection_details();
    void show_problems(const std::vector<ModProblem>& problems);
    // Looks for problems once the list just rebuilt has been painted, so that the
    // scan never holds up the list itself.
    void scan_after_paint();

    void setup_style();
    void fit_to_screen();
    void build_ui();
    QFrame* create_stat_card(QWidget* parent, const QString& title, ObservableText& value_var);
    QWidget* build_header();
    QWidget* build_folder_card();
    QWidget* build_counter_row();
    QWidget* build_toolbar();
    QTreeView* build_mod_list();
    QWidget* build_status_bar();
    void add_list_gestures();
    void show_list_menu(const QPoint& position);
    QPushButton* add_button(QWidget* parent, const QString& text, const char* object_name,
                            const char* style = nullptr);

    QWidget* root_;
    ObservableText game_path_;
    ObservableText status_text_;
    ObservableText enabled_count_;
    ObservableText disabled_count_;
    ObservableText total_count_;
    Palette colors_;
    ModLibrary library_;
    GameFolderService game_folder_;
    QTreeView* tree_ = nullptr;
    QLineEdit* path_entry_ = nullptr;
    QLineEdit* filter_field_ = nullptr;
    QLabel* status_label_ = nullptr;
    QLabel* shown_label_ = nullptr;
    QPushButton* clean_up_button_ = nullptr;
    InterruptedWork interrupted_;
    // What the last refresh said of interrupted work, for the status line.
    QString work_notice_;
    ModDetailsPane* details_ = nullptr;
    ModListModel* model_ = nullptr;
    ModListProxy* proxy_ = nullptr;
    ProblemScan* problem_scan_ = nullptr;
    int scan_generation_ = 0;
    bool scan_pending_ = false;
    Dialogs& dialogs_;
    Platform& platform_;
};

} // namespace corvane
