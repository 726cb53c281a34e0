// SPDX-License-Identifier: MIT
// A build without the layer shell for Qt: the programs always run on X11.
#include "common/nativewayland.h"

namespace NativeWayland {

bool layerShellOffered()
{
    return false;
}
bool compositorGivesKeyboardWhenAsked()
{
    return false;
}

bool active()
{
    return false;
}
WindowPlacement* createPlacement(QWidget*, std::function<void(bool)>)
{
    return nullptr;
}
QByteArray activationToken(QWindow*)
{
    return {};
}
void keepActivationToken(const QByteArray&) { }

} // namespace NativeWayland
