// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

#include <functional>

class QWidget;
class QWindow;
class WindowPlacement;

// The native Wayland path: where the build has the layer shell for Qt (LayerShellQt) and the
// session's compositor offers it (zwlr_layer_shell_v1), both programs run on Qt's Wayland
// platform and place their windows as layer surfaces; everywhere else they run on X11 (XWayland
// in a Wayland session) and everything here says no.
namespace NativeWayland {

// Asked before the application object: whether this build can place windows natively in this
// session, that is, whether the compositor at WAYLAND_DISPLAY offers the layer shell.
bool layerShellOffered();
// Whether the programs run as layer surfaces: the shell was offered and Qt's platform is Wayland.
bool active();
// Whether the compositor gives a top-layer surface the keyboard the moment the surface asks for
// it (KDE's kwin). The others give it at a press on a surface that asked before, or as it maps.
bool compositorGivesKeyboardWhenAsked();
// The placement of a top-level window as a layer surface, when active().
WindowPlacement* createPlacement(QWidget* window, std::function<void(bool atEdge)> reshape);

// A token from the compositor (xdg_activation_v1) for one program about to be opened, made with
// the user's last click or key on origin, so that the compositor lets the program take the
// keyboard and come to the front; empty when there is none.
QByteArray activationToken(QWindow* origin);
// The token that a desktop gave a start of the program, kept for the window's next activation.
void keepActivationToken(const QByteArray& token);

} // namespace NativeWayland
