// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPointer>
#include <QWindow>

#include <optional>

// What the programs ask of an X11 desktop beyond what Qt offers. On any other platform (the
// offscreen one of the tests, say) every call does nothing.

// Asks the window manager to activate the window as a pager or taskbar would: a request the
// user made elsewhere (a second start, a shortcut), which focus-stealing prevention must not
// turn into a mere blinking entry.
void activateAsPager(QWindow* window);

// Asks the window manager to raise the window above its others as a pager would, without the
// keyboard focus: a window shown without the focus is otherwise put below the window that has
// it (kwin does so).
void raiseAsPager(QWindow* window);

// Takes a window, created but not yet mapped, out of the protocol by which a window manager
// waits for each frame drawn after a change of size (_NET_WM_SYNC_REQUEST). A window of fixed
// size has nothing to gain from it, and is then never kept from the screen: Qt answers the
// request only at a flush after both the request and the configure that follows it, so a window
// mapped anew that has painted already may leave the request unanswered, and kwin in a Wayland
// session shows such a window, and gives it input, only after the answer or a second without.
void leaveFrameSync(QWindow* window);

// Asks the window manager to map a window, created but not yet mapped, as minimised by ICCCM's
// initial state (IconicState) alone. Qt, asked to show a window minimised, marks it hidden as
// well (_NET_WM_STATE_HIDDEN), which mutter takes for "minimise once placed"; in a Wayland
// session mutter 45 and later place a window that has never shown only when it is first
// restored, and so minimise it again at once. The window is then shown in Qt's normal state,
// which follows the window manager's from the map on. mutter before 45 ignores that initial
// state: it maps the window Normal (iconify then).
void startMinimised(QWindow* window);

// Asks the window manager to minimise a mapped window (ICCCM's WM_CHANGE_STATE to Iconic). Sent
// right after the map, the window manager handles it after the map request, before it first
// shows the window.
void iconify(QWindow* window);

// Lets Xlib read up to now, so that it drops its records of the requests it has made. Qt makes
// a few through Xlib for every window it creates (the title) but reads all replies through xcb,
// and Xlib keeps each record until it reads past it itself: unread, they pile up with every
// window made. One round trip to the X server; nothing on other platforms.
void readXlibUpToNow();

// Whether the program runs on X11, where the calls here act.
bool onX11();

// The ICCCM state a window manager gave a window.
enum class WmState { Withdrawn = 0, Normal = 1, Iconic = 3 };
// When the native event is a change of window's WM_STATE, the state it has now.
std::optional<WmState> wmStateChange(QWindow* window, const QByteArray& eventType, void* message);

// Keeps a window that no window manager stacks (override-redirect) above the managed ones:
// whenever a managed window (or the frame that holds one) is mapped or restacked, the guarded
// window goes back on top. Other unmanaged windows (menus, tooltips, notifications, a screen
// locker) are left where they are. It listens to the root's children only while it guards, so
// that the program never hears its own requests to the window manager.
class StackingGuard : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    explicit StackingGuard(QObject* parent = nullptr);
    ~StackingGuard() override;

    void guard(QWindow* window);
    void release();

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void raiseGuarded();
    void watchRoot(bool watch);

    QPointer<QWindow> guarded_;
    bool filtering_ = false;
    bool watchingRoot_ = false;
    // What the program listened for on the root window before the guard added to it.
    quint32 rootMask_ = 0;
};
