#pragma once

#include <QObject>
#include <filesystem>
#include <functional>
#include <optional>

class QAction;
class QLineEdit;

namespace corvane {

// The folder field as a player uses it: Enter adopts the typed folder as Browse
// does, and while the field names another folder than the one listed, a mark in the
// field says which folder the list shows (a click on it also adopts the typed one).
class FolderField : public QObject {
    Q_OBJECT

public:
    using Adopt = std::function<void(const std::filesystem::path&)>;

    FolderField(QLineEdit* field, Adopt adopt);

    // The list now shows the mods of `folder`, or of no folder.
    void listed(const std::optional<std::filesystem::path>& folder);
    // The mark shown while the field and the list name different folders.
    QAction* other_folder_mark() const { return mark_; }

private:
    void adopt_typed();
    void compare();

    QLineEdit* field_;
    Adopt adopt_;
    QAction* mark_;
    QString listed_;
};

} // namespace corvane
