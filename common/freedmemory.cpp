// SPDX-License-Identifier: MIT
#include "common/freedmemory.h"

#include "common/x11desktop.h"

#include <QEvent>
#include <QPixmapCache>
#include <QWidget>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// Long enough that a window closing amid a burst of them releases once, after the burst.
constexpr int QuietMilliseconds = 2000;

void releaseFreedMemory()
{
    // Xlib's records of its requests first, so that their memory is freed with the rest.
    readXlibUpToNow();
    // Qt keeps every icon it has drawn at a size in this cache, keyed by the icon, up to ten
    // megabytes: each message box's icons are new ones. What is painted again is drawn again.
    QPixmapCache::clear();
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace

FreedMemoryRelease::FreedMemoryRelease(QObject* parent)
    : QObject(parent)
{
    quiet_.setSingleShot(true);
    quiet_.setInterval(QuietMilliseconds);
    connect(&quiet_, &QTimer::timeout, this, &releaseFreedMemory);
}

bool FreedMemoryRelease::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Hide && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow())
        quiet_.start();
    return false;
}
