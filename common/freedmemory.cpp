// SPDX-License-Identifier: MIT
#include "freedmemory.h"

#include "x11desktop.h"

#include <QEvent>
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
