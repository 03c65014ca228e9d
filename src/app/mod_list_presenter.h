#pragma once

#include "modlibrary/mod_library.h"
#include "modlibrary/mod_problems.h"
#include "modlibrary/mod_summary.h"
#include "modlibrary/selected_mod.h"
#include "theme/palette.h"

#include <QObject>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

class QAbstractItemModel;
class QLabel;
class QLineEdit;
class QTreeView;

namespace corvane {

class ModDetailsPane;
class ModListModel;
class ModListProxy;
class ObservableText;
class ProblemScan;
class SelectionKeeper;
template <typename Result> class ListingScan;

// The counters the list keeps up to date.
struct ListCounters {
    ObservableText& enabled;
    ObservableText& disabled;
    ObservableText& total;
};

// The mod list as the window shows it: the model and its sort and filter proxy, the
// problem scan that marks rows once they are painted, the details of the selected
// mod, the counters and the selection. It lists; it never moves or asks anything.
class ModListPresenter : public QObject {
    Q_OBJECT

public:
    ModListPresenter(ModLibrary& library, const Palette& colors, const ListCounters& counters,
                     QObject* parent = nullptr);
    ~ModListPresenter() override;

    // What the list view shows.
    QAbstractItemModel* view_model() const;
    // Follows the view's selection, the filter field and the view's first paint.
    void attach(QTreeView* tree, ModDetailsPane* details, QLineEdit* filter, QLabel* shown);

    // Empties the list.
    void clear();
    // Lists the mods of `game_dir` in one reset of the view and counts them; returns
    // why a mod folder could not be listed (the counters then stay as they were).
    std::optional<QString> rebuild(const std::filesystem::path& game_dir);

    // Selects `mods` once the list is next rebuilt.
    void select_after_rebuild(const std::vector<SelectedMod>& mods);

    // The selected rows, top to bottom as the list shows them.
    std::vector<SelectedMod> selected_mods() const;
    // True when something is selected and every selected mod is disabled.
    bool all_selected_disabled() const;

signals:
    // The marks of the last listing are on the list.
    void problems_shown();
    // The checkbox of `mod`'s row was clicked.
    void toggle_requested(const SelectedMod& mod);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<std::size_t> selected_rows() const;
    void show_selection_details();
    void show_problems(const std::vector<ModProblem>& problems);
    void count_shown();
    // Looks for problems once the list just rebuilt has been painted, so that the
    // scan never holds up the list itself.
    void scan_after_paint();
    void start_scans();

    ModLibrary& library_;
    ListCounters counters_;
    ModListModel* model_;
    ModListProxy* proxy_;
    ProblemScan* problem_scan_;
    std::unique_ptr<ListingScan<std::vector<ModSummary>>> summary_scan_;
    std::unique_ptr<SelectionKeeper> keeper_;
    QTreeView* tree_ = nullptr;
    ModDetailsPane* details_ = nullptr;
    QLabel* shown_ = nullptr;
    int scan_generation_ = 0;
    bool scan_pending_ = false;
};

} // namespace corvane
