// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QTimer>

// Gives the memory that the program holds without need back to the system once one of its
// windows (a menu, a message box, a dialog, the bar at a passage) has gone and the program has
// been quiet for a moment: Xlib's records of its requests, Qt's cache of drawn icons, and the
// pages the C library keeps freed and scattered through its heap, which over weeks of
// passages, menus and boxes would count as the program's own. Two seconds after the window has
// gone, Xlib reads up to now (readXlibUpToNow), Qt's pixmap cache is emptied (QPixmapCache, where
// every message box's icons would stay) and the C library gives its freed pages back
// (malloc_trim). Application installs it.
class FreedMemoryRelease : public QObject {
public:
    explicit FreedMemoryRelease(QObject* parent = nullptr);

    // Watches the application's events: install it on the application object.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTimer quiet_;
};
