#pragma once

#include <QFrame>
#include <filesystem>

class QLabel;

namespace corvane {

struct ModDetails;

// The pane below the list that tells what the selected mod is: what its mod.txt or
// main.xml says, or else the size of its folder, and what its mark means. It reads
// the mod's files only when asked to show it.
class ModDetailsPane : public QFrame {
    Q_OBJECT

public:
    explicit ModDetailsPane(QWidget* parent = nullptr);

    // Reads and shows the mod `name` at `path`; `blt` tells how to read it, and
    // `problem` explains its mark (empty when it has none).
    void show_mod(const QString& name, const std::filesystem::path& path, bool blt,
                  const QString& problem);
    // No mod, or several: says how many are selected.
    void show_count(int selected);

    QString title() const;
    QString body() const;

private:
    QLabel* title_;
    QLabel* body_;
};

// The lines the pane shows for `details`.
QString details_text(const ModDetails& details);

} // namespace corvane
