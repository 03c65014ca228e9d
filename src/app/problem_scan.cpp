#include "app/problem_scan.h"

#include <QtConcurrent/QtConcurrentRun>

namespace corvane {

ProblemScan::ProblemScan(QObject* parent) : QObject(parent) {
    connect(&watcher_, &QFutureWatcherBase::finished, this, [this] {
        if (!cancelled_->load()) {
            emit found(watcher_.result());
        }
    });
}

ProblemScan::~ProblemScan() {
    cancel();
    watcher_.waitForFinished();
}

void ProblemScan::cancel() {
    if (cancelled_) {
        cancelled_->store(true);
    }
}

void ProblemScan::start(ModListing listing) {
    cancel();
    cancelled_ = std::make_shared<std::atomic<bool>>(false);
    watcher_.setFuture(QtConcurrent::run([listing = std::move(listing), cancelled = cancelled_] {
        return find_problems(listing, *cancelled);
    }));
}

} // namespace corvane
