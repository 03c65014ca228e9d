#pragma once

#include "modlibrary/mod_listing.h"

#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>
#include <atomic>
#include <functional>
#include <memory>

namespace corvane {

// Reads something of every mod of a listing on a worker thread and hands the result
// to `done` on the GUI thread. A new scan replaces the one under way, whose result
// is dropped; so is the result of a cancelled scan.
template <typename Result> class ListingScan {
public:
    using Work = Result (*)(const ModListing&, const std::atomic<bool>&);

    ListingScan(Work work, std::function<void(const Result&)> done)
        : work_(work), done_(std::move(done)) {
        QObject::connect(&watcher_, &QFutureWatcherBase::finished, [this] {
            if (!cancelled_->load()) {
                done_(watcher_.result());
            }
        });
    }
    // Stops the scan under way and waits for it to end.
    ~ListingScan() {
        cancel();
        watcher_.waitForFinished();
    }
    ListingScan(const ListingScan&) = delete;
    ListingScan& operator=(const ListingScan&) = delete;

    void start(ModListing listing) {
        cancel();
        cancelled_ = std::make_shared<std::atomic<bool>>(false);
        watcher_.setFuture(
            QtConcurrent::run([work = work_, listing = std::move(listing), cancelled = cancelled_] {
                return work(listing, *cancelled);
            }));
    }
    void cancel() { cancelled_->store(true); }

private:
    Work work_;
    std::function<void(const Result&)> done_;
    QFutureWatcher<Result> watcher_;
    std::shared_ptr<std::atomic<bool>> cancelled_ = std::make_shared<std::atomic<bool>>(true);
};

} // namespace corvane
