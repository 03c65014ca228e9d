#include "app/long_work.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <memory>

namespace corvane {

namespace {

constexpr std::chrono::milliseconds kRefreshEvery(100);
// How long the GUI thread simply waits before it goes on handling events while it waits.
constexpr std::chrono::milliseconds kQuickWork(20);

} // namespace

void run_long_work(ProgressWindow& window, const std::function<void()>& work,
                   std::chrono::milliseconds show_after) {
    std::unique_ptr<QThread> thread(QThread::create(work));
    QEventLoop loop;
    bool ended = false;
    QObject::connect(thread.get(), &QThread::finished, &loop, [&] {
        ended = true;
        loop.quit();
    });
    QTimer shown;
    shown.setSingleShot(true);
    QObject::connect(&shown, &QTimer::timeout, &loop, &QEventLoop::quit);
    QTimer refresh;
    QObject::connect(&refresh, &QTimer::timeout, &loop, [&] { window.refresh(); });
    thread->start();
    // Most work (renames) ends at once, and then no events are handled in between.
    if (!thread->wait(QDeadlineTimer(kQuickWork))) {
        shown.start(show_after);
        // Before the window shows, clicks and keys wait (the window would otherwise take
        // a second action in the middle of this one); timers, paints and the work's own
        // calls to the GUI thread, such as its error boxes, go on.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        if (!ended) {
            window.show();
            refresh.start(kRefreshEvery);
            loop.exec();
        }
        thread->wait();
    }
    window.close();
}

} // namespace corvane
