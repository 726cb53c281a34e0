// SPDX-License-Identifier: MIT
// A build with the layer shell for Qt: the compositor is asked what it offers before Qt starts,
// and the activation tokens come from xdg_activation_v1.
#include "common/nativewayland.h"

#include "common/wayland/compositoroffers.h"
#include "common/wayland/layerplacement.h"
#include "common/wayland/xdgactivation.h"

#include <QGuiApplication>
#include <QWindow>

#include <wayland-client.h>

#include <utility>

namespace {

void takeGlobal(void* offers, wl_registry*, uint32_t, const char* interface, uint32_t)
{
    static_cast<CompositorOffers*>(offers)->take(interface);
}

// What the compositor at WAYLAND_DISPLAY offers, as its globals say.
CompositorOffers askCompositor()
{
    CompositorOffers offers;
    // A socket handed over by the compositor (WAYLAND_SOCKET) serves one connection, Qt's.
    if (!qEnvironmentVariableIsEmpty("WAYLAND_SOCKET") || qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return offers;
    wl_display* display = wl_display_connect(nullptr);
    if (!display)
        return offers;
    static const wl_registry_listener listener{takeGlobal, [](void*, wl_registry*, uint32_t) {}};
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &listener, &offers);
    wl_display_roundtrip(display);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return offers;
}

const CompositorOffers& offers()
{
    static const CompositorOffers answer = askCompositor();
    return answer;
}

} // namespace

namespace NativeWayland {

bool layerShellOffered()
{
    return offers().layerShell;
}

bool compositorGivesKeyboardWhenAsked()
{
    return offers().kwin;
}

bool active()
{
    static const bool running
        = QGuiApplication::platformName().startsWith(QLatin1String("wayland")) && layerShellOffered();
    return running;
}

WindowPlacement* createPlacement(QWidget* window, std::function<void(bool)> reshape)
{
    return new LayerPlacement(window, std::move(reshape));
}

QByteArray activationToken(QWindow* origin)
{
    XdgActivation* activation = active() ? XdgActivation::instance() : nullptr;
    return activation ? activation->requestToken(origin) : QByteArray();
}

void keepActivationToken(const QByteArray& token)
{
    XdgActivation::keepToken(token);
}

} // namespace NativeWayland
