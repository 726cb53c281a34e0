// SPDX-License-Identifier: MIT
#include "common/firstpaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace {

constexpr int LatestMilliseconds = 1000;

// What the process alone holds: the pages of memory and of files that no other process maps.
struct PrivateMemory {
    long long totalKiB = 0;
    long long dirtyKiB = 0;
};

PrivateMemory privateMemory()
{
    PrivateMemory memory;
    FILE* rollup = std::fopen("/proc/self/smaps_rollup", "re");
    if (!rollup)
        return memory;
    char line[256];
    while (std::fgets(line, sizeof line, rollup)) {
        long long kib = 0;
        if (std::sscanf(line, "Private_Clean: %lld kB", &kib) == 1) {
            memory.totalKiB += kib;
        } else if (std::sscanf(line, "Private_Dirty: %lld kB", &kib) == 1) {
            memory.totalKiB += kib;
            memory.dirtyKiB = kib;
        }
    }
    std::fclose(rollup);
    return memory;
}

// Runs its work once, just after the first paint of the window it watches, or at the latest
// when its timer ends; it goes with the window.
class FirstPaintWatcher : public QObject {
public:
    FirstPaintWatcher(QWidget* window, std::function<void()> work, bool withLatest)
        : QObject(window)
        , work_(std::move(work))
    {
        window->installEventFilter(this);
        if (withLatest)
            QTimer::singleShot(LatestMilliseconds, this, [this] { run(); });
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        // The window and all its children are painted and sent to the screen in the one pass
        // that this paint event begins: the work is queued behind that pass.
        if (event->type() == QEvent::Paint)
            QMetaObject::invokeMethod(
                this, [this] { run(); }, Qt::QueuedConnection);
        return false;
    }

private:
    void run()
    {
        if (!work_)
            return;
        parent()->removeEventFilter(this);
        const std::function<void()> work = std::move(work_);
        work_ = nullptr;
        work();
    }

    std::function<void()> work_;
};

} // namespace

void afterFirstPaint(QWidget* window, std::function<void()> work)
{
    new FirstPaintWatcher(window, std::move(work), true);
}

void quitAfterFirstPaintWhenAsked(QWidget* widget)
{
    if (!qEnvironmentVariableIsSet("PEGRAIL_QUIT_AFTER_FIRST_PAINT"))
        return;
    new FirstPaintWatcher(
        widget,
        [] {
            timespec now{};
            clock_gettime(CLOCK_REALTIME, &now);
            std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
            std::fflush(stdout);
            // Whatever else waits for the first paint runs before the end, and counts in memory.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [] {
                    const PrivateMemory memory = privateMemory();
                    std::printf("%lld %lld\n", memory.totalKiB, memory.dirtyKiB);
                    std::fflush(stdout);
                    QCoreApplication::quit();
                },
                Qt::QueuedConnection);
        },
        false);
}
