#pragma once

#include "modchecks/mod_checks.h"
#include "modlibrary/mod_listing.h"
#include "platform/platform.h"

#include <QFutureWatcher>
#include <QObject>
#include <atomic>
#include <filesystem>
#include <memory>

namespace corvane {

// Reads every mod of a listing once, on a worker thread, and checks them: first
// what each mod says and every quick check, then the walk through the asset files
// for conflicts, so the list shows as fast as without it and the marks follow. A
// new scan replaces the one under way, whose results are dropped.
class ProblemScan : public QObject {
    Q_OBJECT

public:
    explicit ProblemScan(const Platform& platform, QObject* parent = nullptr);
    // Stops the scan under way and waits for it to end.
    ~ProblemScan() override;

    void start(const std::filesystem::path& game, ModListing listing);
    void cancel();

signals:
    // Every check but the asset walk; mod indexes are the listing's rows.
    void checked(std::shared_ptr<const ModCheckResults> results);
    // The asset walk, for the mods of the last `checked`.
    void conflicts_found(std::shared_ptr<const AssetConflicts> conflicts);

private:
    void walk_assets(std::shared_ptr<const ModCheckResults> results);

    const Platform& platform_;
    QFutureWatcher<std::shared_ptr<const ModCheckResults>> checks_;
    QFutureWatcher<std::shared_ptr<const AssetConflicts>> assets_;
    std::shared_ptr<std::atomic<bool>> cancelled_;
};

} // namespace corvane
