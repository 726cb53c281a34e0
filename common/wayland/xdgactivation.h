// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

class QWindow;
struct wl_display;
struct wl_event_queue;
struct wl_registry;
struct wl_surface;
struct xdg_activation_v1;

// The compositor's activation protocol (xdg_activation_v1), on an event queue of its own so that
// a token is had at once, without waiting on Qt's queue: tokens for programs about to be opened,
// and the activation of one of our own surfaces with a token.
class XdgActivation {
public:
    // The one binding of the program; null where the compositor offers no activation.
    static XdgActivation* instance();
    ~XdgActivation();

    // A token made with the user's last click or key on window; empty when the compositor gave
    // none (kwin gives none to a client whose window is not the active one).
    QByteArray requestToken(QWindow* window);
    // Asks the compositor to activate window: with the token a desktop gave the program (once),
    // else with one made now. False when there was no token to ask with.
    bool activate(QWindow* window);
    // The token a desktop gave a start of the program, for the next activation.
    static void keepToken(const QByteArray& token);

private:
    explicit XdgActivation(wl_display* display);
    QByteArray requestToken(wl_surface* surface);

    wl_display* display_;
    wl_event_queue* queue_ = nullptr;
    wl_display* wrapper_ = nullptr;
    wl_registry* registry_ = nullptr;
    xdg_activation_v1* activation_ = nullptr;
};
