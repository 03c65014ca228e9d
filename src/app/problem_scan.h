#pragma once

#include "modlibrary/mod_listing.h"
#include "modlibrary/mod_problems.h"

#include <QFutureWatcher>
#include <QObject>
#include <atomic>
#include <memory>
#include <vector>

namespace corvane {

// Looks for problems in a listing on a worker thread, so the list shows as fast as
// without it and the marks follow. A new scan replaces the one under way, whose
// result is dropped.
class ProblemScan : public QObject {
    Q_OBJECT

public:
    explicit ProblemScan(QObject* parent = nullptr);
    // Stops the scan under way and waits for it to end.
    ~ProblemScan() override;

    void start(ModListing listing);
    void cancel();

signals:
    void found(const std::vector<ModProblem>& problems);

private:
    QFutureWatcher<std::vector<ModProblem>> watcher_;
    std::shared_ptr<std::atomic<bool>> cancelled_;
};

} // namespace corvane
