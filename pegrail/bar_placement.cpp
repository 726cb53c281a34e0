// Placement and visibility of the bar: dragging by the position icon, hiding at the left
// screen edge and coming back, and the stacking style.
#include "bar.h"

#include "application.h"
#include "hint.h"
#include "imagecontrol.h"
#include "integertext.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace {

QPoint centredPlace(QSize size)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    return screen->geometry().center() - QPoint(size.width() / 2, size.height() / 2);
}

bool onX11()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

} // namespace

void Bar::moveBarTo(int left, int top)
{
    move(left, top);
}

void Bar::setLeft(int left)
{
    moveBarTo(left, y());
}

void Bar::setTop(int top)
{
    moveBarTo(x(), top);
}

void Bar::applySavedPlace(bool centreWhatIsMissing)
{
    // Each coordinate stands alone. A bad one is reported once a run; when the bar comes back
    // from hiding, a missing or bad one is the centred coordinate, so the bar always returns.
    const QPoint centre = centredPlace(size());
    const auto apply = [&](const char* key, void (Bar::*set)(int), int centred) {
        const QString text = settings_.read(Section::Pos, key, Capacity::Pos);
        if (text.isEmpty()) {
            if (centreWhatIsMissing)
                (this->*set)(centred);
            return;
        }
        designedPlacement_ = true;
        try {
            (this->*set)(StrToInt(text));
        } catch (const ConversionError&) {
            if (centreWhatIsMissing)
                (this->*set)(centred);
            if (posErrorShown_)
                return;
            posErrorShown_ = true;
            throw;
        }
    };
    runGuarded([&] { apply(Key::Top, &Bar::setTop, centre.y()); });
    runGuarded([&] { apply(Key::Left, &Bar::setLeft, centre.x()); });
}

void Bar::bypassWindowManager(bool bypass)
{
    if (bypass == bypassingWindowManager_ || !onX11())
        return;
    bypassingWindowManager_ = bypass;
    // Changing this flag re-creates the native window; the bar shows again where it stands
    // and still accepts drops.
    const bool visible = isVisible();
    const QPoint place = pos();
    setWindowFlag(Qt::X11BypassWindowManagerHint, bypass);
    move(place);
    if (visible)
        show();
}

void Bar::slideToEdge()
{
    const int top = y();
    bypassWindowManager(true);
    moveBarTo(HiddenLeft, top);
    if (bypassingWindowManager_)
        raise();
}

void Bar::hideAtEdge()
{
    designedPlacement_ = true;
    slideToEdge();
}

void Bar::startDrag(QPoint globalPosition)
{
    dragging_ = true;
    pressOffset_ = globalPosition - pos();
}

void Bar::dragTo(QPoint globalPosition)
{
    // The point of the icon that was pressed stays under the pointer.
    if (dragging_)
        moveBarTo(globalPosition.x() - pressOffset_.x(), globalPosition.y() - pressOffset_.y());
}

void Bar::endDrag()
{
    dragging_ = false;
    savePlace();
}

void Bar::hideByStrip()
{
    slideToEdge();
}

void Bar::touchHideStrip()
{
    if (isHiddenAtEdge()) {
        applySavedPlace(true);
        bypassWindowManager(false);
    }
    setHint(hideStrip_, QStringLiteral("Click to Hide"));
}

void Bar::setStayOnTop(bool onTop)
{
    const Qt::WindowFlags flags = windowFlags().setFlag(Qt::WindowStaysOnTopHint, onTop);
    if (!windowHandle()) {
        setWindowFlags(flags);
        return;
    }
    // Changed on the live window, the flag takes effect at once without unmapping the bar.
    overrideWindowFlags(flags);
    windowHandle()->setFlags(flags);
}

void Bar::chooseAlwaysOnTop()
{
    setStayOnTop(true);
    settings_.write(Section::FormStyle, Key::StayOnTop, QByteArray(StayOnTopYes));
}

void Bar::chooseShowNormal()
{
    setStayOnTop(false);
    settings_.write(Section::FormStyle, Key::StayOnTop, QByteArray());
}
