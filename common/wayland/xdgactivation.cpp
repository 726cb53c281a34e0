// SPDX-License-Identifier: MIT
#include "common/wayland/xdgactivation.h"

#include "xdg-activation-v1-client-protocol.h"

#include <QGuiApplication>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <QtGui/qpa/qplatformwindow_p.h>

#include <wayland-client.h>

#include <cstring>
#include <utility>

namespace {

void announced(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t)
{
    auto** activation = static_cast<xdg_activation_v1**>(data);
    // The first match is kept and a later global of that name is passed over. data is the address
    // of activation_, so the binding lands straight in the member.
    if (!*activation && std::strcmp(interface, xdg_activation_v1_interface.name) == 0)
        *activation
            = static_cast<xdg_activation_v1*>(wl_registry_bind(registry, name, &xdg_activation_v1_interface, 1));
}

void withdrawn(void*, wl_registry*, uint32_t) { }

// libwayland keeps a pointer to a listener, not a copy, so it has to outlive the object it serves.
const wl_registry_listener RegistryListener{announced, withdrawn};

// Copies the string, which does not outlive the call. Even an empty one gives an array that is not
// null, which is how requestToken tells an answer from silence.
void tokenDone(void* data, xdg_activation_token_v1*, const char* token)
{
    *static_cast<QByteArray*>(data) = QByteArray(token);
}

const xdg_activation_token_v1_listener TokenListener{tokenDone};

wl_surface* surfaceOf(QWindow* window)
{
    auto* wayland = window ? window->nativeInterface<QNativeInterface::Private::QWaylandWindow>() : nullptr;
    return wayland ? wayland->surface() : nullptr;
}

QByteArray& keptToken()
{
    static QByteArray token;
    return token;
}

} // namespace

XdgActivation* XdgActivation::instance()
{
    // Runs once, and a null result is kept too: a first call made before the application exists
    // would rule out activation for the whole run.
    static XdgActivation* const activation = []() -> XdgActivation* {
        auto* wayland = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QWaylandApplication>() : nullptr;
        if (!wayland || !wayland->display())
            return nullptr;
        auto* made = new XdgActivation(wayland->display());
        if (made->activation_)
            return made;
        delete made;
        return nullptr;
    }();
    return activation;
}

XdgActivation::XdgActivation(wl_display* display)
    : display_(display)
    , queue_(wl_display_create_queue(display))
{
    // Every object made here lives on this queue, which only this class dispatches.
    wrapper_ = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
    // The registry inherits the wrapper's queue when it is created, and the binding inherits the
    // registry's. Setting the queue on the display itself would draw Qt's new objects onto it.
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapper_), queue_);
    registry_ = wl_display_get_registry(wrapper_);
    wl_registry_add_listener(registry_, &RegistryListener, &activation_);
    wl_display_roundtrip_queue(display_, queue_);
}

XdgActivation::~XdgActivation()
{
    // The proxies go before the queue they are attached to. The display is Qt's and stays
    // connected.
    if (activation_)
        xdg_activation_v1_destroy(activation_);
    wl_registry_destroy(registry_);
    wl_proxy_wrapper_destroy(wrapper_);
    wl_event_queue_destroy(queue_);
}

QByteArray XdgActivation::requestToken(wl_surface* surface)
{
    auto* wayland = qGuiApp->nativeInterface<QNativeInterface::QWaylandApplication>();
    QByteArray token;
    xdg_activation_token_v1* request = xdg_activation_v1_get_activation_token(activation_);
    xdg_activation_token_v1_add_listener(request, &TokenListener, &token);
    // Serial and surface must be set before the commit. Either may be missing, and the request
    // then goes out without it.
    if (wl_seat* seat = wayland->lastInputSeat())
        xdg_activation_token_v1_set_serial(request, wayland->lastInputSerial(), seat);
    if (surface)
        xdg_activation_token_v1_set_surface(request, surface);
    xdg_activation_token_v1_commit(request);
    // The compositors answer a commit at once; two round trips at most, never a wait on the user.
    for (int trip = 0; trip < 2 && token.isNull(); ++trip)
        if (wl_display_roundtrip_queue(display_, queue_) < 0)
            break;
    // The listener holds the address of the local token, so the request must not outlive this
    // call.
    xdg_activation_token_v1_destroy(request);
    return token;
}

QByteArray XdgActivation::requestToken(QWindow* window)
{
    return requestToken(surfaceOf(window));
}

bool XdgActivation::activate(QWindow* window)
{
    wl_surface* surface = surfaceOf(window);
    if (!surface)
        return false;
    // Taken only once a surface is known, so a call that fails above leaves the token for the next
    // one. The exchange empties the store: a second activation asks for a fresh token.
    QByteArray token = std::exchange(keptToken(), {});
    if (token.isEmpty())
        token = requestToken(surface);
    if (token.isEmpty())
        return false;
    xdg_activation_v1_activate(activation_, token.constData(), surface);
    wl_display_flush(display_);
    return true;
}

void XdgActivation::keepToken(const QByteArray& token)
{
    keptToken() = token;
}
