// SPDX-License-Identifier: MIT
#include "common/x11desktop.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

// Last: its macros (None, Bool, Status...) would change the names of what follows it.
#include <X11/Xlib.h>

namespace {

xcb_connection_t* x11Connection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t rootWindow(xcb_connection_t* connection)
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name)
{
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, uint16_t(qstrlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

xcb_atom_t wmStateAtom(xcb_connection_t* connection)
{
    static const xcb_atom_t atom = internAtom(connection, "WM_STATE");
    return atom;
}

// Whether a window, or one of its descendants down to depth levels, is a client window: one
// that a window manager gave a WM_STATE.
bool holdsClientWindow(xcb_connection_t* connection, xcb_window_t window, int depth)
{
    const xcb_atom_t state = wmStateAtom(connection);
    xcb_get_property_reply_t* property = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, state, XCB_ATOM_ANY, 0, 0), nullptr);
    const bool isClient = property && property->type != XCB_ATOM_NONE;
    std::free(property);
    if (isClient || depth == 0)
        return isClient;
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr);
    if (!tree)
        return false;
    const xcb_window_t* children = xcb_query_tree_children(tree);
    bool found = false;
    for (int i = 0; i < xcb_query_tree_children_length(tree) && !found; ++i)
        found = holdsClientWindow(connection, children[i], depth - 1);
    std::free(tree);
    return found;
}

// Whether a client message is a request to the window manager, which a client sends to the root.
bool isWindowManagerRequest(xcb_atom_t type)
{
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return false;
    static const std::array<xcb_atom_t, 10> requests = [connection] {
        std::array<xcb_atom_t, 10> atoms{};
        const char* names[] = {"WM_CHANGE_STATE",        "_KDE_WM_CHANGE_STATE", "_NET_ACTIVE_WINDOW",
                               "_NET_RESTACK_WINDOW",    "_NET_WM_STATE",        "_NET_WM_MOVERESIZE",
                               "_NET_MOVERESIZE_WINDOW", "_NET_CLOSE_WINDOW",    "_NET_REQUEST_FRAME_EXTENTS",
                               "_NET_WM_DESKTOP"};
        for (size_t i = 0; i < atoms.size(); ++i)
            atoms[i] = internAtom(connection, names[i]);
        return atoms;
    }();
    return std::find(requests.begin(), requests.end(), type) != requests.end();
}

} // namespace

bool onX11()
{
    return x11Connection() != nullptr;
}

std::optional<WmState> wmStateChange(QWindow* window, const QByteArray& eventType, void* message)
{
    xcb_connection_t* connection = x11Connection();
    if (!connection || !window || eventType != "xcb_generic_event_t")
        return std::nullopt;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
        return std::nullopt;
    const auto* changed = reinterpret_cast<const xcb_property_notify_event_t*>(event);
    const xcb_atom_t atom = wmStateAtom(connection);
    if (changed->atom != atom || changed->window != xcb_window_t(window->winId()))
        return std::nullopt;
    if (changed->state == XCB_PROPERTY_DELETE)
        return WmState::Withdrawn;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, changed->window, atom, atom, 0, 1), nullptr);
    WmState state = WmState::Withdrawn;
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) >= 4) {
        const uint32_t value = *static_cast<const uint32_t*>(xcb_get_property_value(reply));
        if (value == uint32_t(WmState::Normal) || value == uint32_t(WmState::Iconic))
            state = WmState(value);
    }
    std::free(reply);
    return state;
}

namespace {

// A request about window to the window manager, as the root window's client message type with
// up to three values: the way every EWMH request from a pager or a client goes.
void sendToWindowManager(QWindow* window, const char* type, std::array<uint32_t, 3> values)
{
    xcb_connection_t* connection = x11Connection();
    if (!connection || !window || !window->handle())
        return;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = xcb_window_t(window->winId());
    message.type = internAtom(connection, type);
    std::copy(values.begin(), values.end(), message.data.data32);
    xcb_send_event(connection, 0, rootWindow(connection),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
}

// The source a request gives: a pager, which acts for the user.
constexpr uint32_t FromPager = 2;

} // namespace

void activateAsPager(QWindow* window)
{
    sendToWindowManager(window, "_NET_ACTIVE_WINDOW", {FromPager, XCB_CURRENT_TIME, XCB_WINDOW_NONE});
}

void raiseAsPager(QWindow* window)
{
    // _NET_RESTACK_WINDOW: no sibling, above every other window.
    sendToWindowManager(window, "_NET_RESTACK_WINDOW", {FromPager, XCB_WINDOW_NONE, XCB_STACK_MODE_ABOVE});
}

void leaveFrameSync(QWindow* window)
{
    xcb_connection_t* connection = x11Connection();
    if (!connection || !window || !window->handle())
        return;
    const xcb_window_t id = xcb_window_t(window->winId());
    const xcb_atom_t protocols = internAtom(connection, "WM_PROTOCOLS");
    const xcb_atom_t syncRequest = internAtom(connection, "_NET_WM_SYNC_REQUEST");
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, id, protocols, XCB_ATOM_ATOM, 0, 32), nullptr);
    if (reply && reply->format == 32) {
        const auto* listed = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        std::vector<xcb_atom_t> kept(listed, listed + xcb_get_property_value_length(reply) / sizeof(xcb_atom_t));
        std::erase(kept, syncRequest);
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, protocols, XCB_ATOM_ATOM, 32, uint32_t(kept.size()),
                            kept.data());
    }
    std::free(reply);
    xcb_delete_property(connection, id, internAtom(connection, "_NET_WM_SYNC_REQUEST_COUNTER"));
    xcb_flush(connection);
}

void startMinimised(QWindow* window)
{
    xcb_connection_t* connection = x11Connection();
    if (!connection || !window || !window->handle())
        return;
    const xcb_window_t id = xcb_window_t(window->winId());
    // WM_HINTS: flags, input, initial_state, icon_pixmap, icon_window, icon_x, icon_y,
    // icon_mask, window_group. Qt keeps its own fields (the input and the group) in it.
    constexpr uint32_t StateHint = 1u << 1;
    constexpr uint32_t IconicState = 3;
    std::array<uint32_t, 9> hints{};
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 0, hints.size()),
        nullptr);
    if (reply && reply->format == 32) {
        const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply));
        const size_t count = std::min(hints.size(), size_t(xcb_get_property_value_length(reply)) / sizeof(uint32_t));
        std::copy(values, values + count, hints.begin());
    }
    std::free(reply);
    hints[0] |= StateHint;
    hints[2] = IconicState;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32,
                        uint32_t(hints.size()), hints.data());
    xcb_flush(connection);
}

void iconify(QWindow* window)
{
    constexpr uint32_t IconicState = 3;
    sendToWindowManager(window, "WM_CHANGE_STATE", {IconicState, 0, 0});
}

void readXlibUpToNow()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (Display* display = x11 ? x11->display() : nullptr)
        XSync(display, 0);
}

StackingGuard::StackingGuard(QObject* parent)
    : QObject(parent)
{
}

StackingGuard::~StackingGuard()
{
    release();
    if (filtering_ && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

void StackingGuard::guard(QWindow* window)
{
    if (!x11Connection() || !window)
        return;
    guarded_ = window;
    if (!filtering_) {
        QCoreApplication::instance()->installNativeEventFilter(this);
        filtering_ = true;
    }
    watchRoot(true);
    raiseGuarded();
}

void StackingGuard::release()
{
    guarded_ = nullptr;
    // Also when the guarded window is gone already (its native window destroyed at a passage):
    // the root's events go back to what Qt listens for.
    watchRoot(false);
}

void StackingGuard::watchRoot(bool watch)
{
    if (watch == watchingRoot_)
        return;
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return;
    watchingRoot_ = watch;
    const xcb_window_t root = rootWindow(connection);
    if (watch) {
        // Adds to what Qt itself listens for on the root window, and gives that back later.
        xcb_get_window_attributes_reply_t* attributes
            = xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, root), nullptr);
        rootMask_ = attributes ? attributes->your_event_mask : uint32_t(XCB_EVENT_MASK_PROPERTY_CHANGE);
        std::free(attributes);
    }
    const uint32_t mask = watch ? (rootMask_ | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY) : rootMask_;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);
}

void StackingGuard::raiseGuarded()
{
    xcb_connection_t* connection = x11Connection();
    if (!connection || !guarded_ || !guarded_->handle())
        return;
    const uint32_t above = XCB_STACK_MODE_ABOVE;
    xcb_configure_window(connection, xcb_window_t(guarded_->winId()), XCB_CONFIG_WINDOW_STACK_MODE, &above);
    xcb_flush(connection);
}

bool StackingGuard::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (!watchingRoot_ || eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // Listening to the root's children, the program hears the requests its own windows send the
    // window manager there too (a minimised taskbar entry's change of state, a raise): they are
    // the window manager's, and no window of the program answers them.
    if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE)
        return isWindowManagerRequest(reinterpret_cast<const xcb_client_message_event_t*>(event)->type);
    if (!guarded_ || !guarded_->handle())
        return false;
    const xcb_window_t own = xcb_window_t(guarded_->winId());
    xcb_window_t parent = XCB_WINDOW_NONE;
    xcb_window_t changed = XCB_WINDOW_NONE;
    bool unmanaged = true;
    switch (event->response_type & 0x7f) {
    case XCB_MAP_NOTIFY: {
        const auto* mapped = reinterpret_cast<const xcb_map_notify_event_t*>(event);
        parent = mapped->event;
        changed = mapped->window;
        unmanaged = mapped->override_redirect;
        break;
    }
    case XCB_CONFIGURE_NOTIFY: {
        const auto* configured = reinterpret_cast<const xcb_configure_notify_event_t*>(event);
        parent = configured->event;
        changed = configured->window;
        unmanaged = configured->override_redirect;
        break;
    }
    default:
        return false;
    }
    // Only the root's own children are stacked against the guarded window. Some window managers
    // make their frames unmanaged windows too (icewm): a frame holds a client window.
    xcb_connection_t* connection = x11Connection();
    if (changed != own && parent != changed && connection && parent == rootWindow(connection)
        && (!unmanaged || holdsClientWindow(connection, changed, 2)))
        raiseGuarded();
    return false;
}
