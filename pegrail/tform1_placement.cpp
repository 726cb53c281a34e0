// Placement and visibility of the bar: dragging by the position icon, hiding at the left
// screen edge and coming back, and the stacking style.
#include "tform1.h"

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

void TForm1::moveBarTo(int left, int top)
{
    move(left, top);
}

void TForm1::setLeft(int left)
{
    moveBarTo(left, y());
}

void TForm1::setTop(int top)
{
    moveBarTo(x(), top);
}

void TForm1::applySavedPlace(bool centreWhatIsMissing)
{
    // Each coordinate stands alone. A bad one is reported once a run; when the bar comes back
    // from hiding, a missing or bad one is the centred coordinate, so the bar always returns.
    const QPoint centre = centredPlace(size());
    const auto apply = [&](const char* key, void (TForm1::*set)(int), int centred) {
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
    runGuarded([&] { apply(Key::Top, &TForm1::setTop, centre.y()); });
    runGuarded([&] { apply(Key::Left, &TForm1::setLeft, centre.x()); });
}

void TForm1::bypassWindowManager(bool bypass)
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

void TForm1::hideAtLeftEdge()
{
    const int top = y();
    bypassWindowManager(true);
    moveBarTo(HiddenLeft, top);
    if (bypassingWindowManager_)
        raise();
}

void TForm1::HideMe()
{
    designedPlacement_ = true;
    hideAtLeftEdge();
}

void TForm1::Image11MouseDown(QPoint globalPosition)
{
    dragging_ = true;
    pressOffset_ = globalPosition - pos();
}

void TForm1::Image11MouseMove(QPoint globalPosition)
{
    // The point of the icon that was pressed stays under the pointer.
    if (dragging_)
        moveBarTo(globalPosition.x() - pressOffset_.x(), globalPosition.y() - pressOffset_.y());
}

void TForm1::Image11MouseUp()
{
    dragging_ = false;
    GetPos();
}

void TForm1::Image13Click()
{
    hideAtLeftEdge();
}

void TForm1::Image13MouseMove()
{
    if (isHiddenAtEdge()) {
        applySavedPlace(true);
        bypassWindowManager(false);
    }
    setHint(Image13, QStringLiteral("Click to Hide"));
}

void TForm1::setStayOnTop(bool onTop)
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

void TForm1::AlwaysonTop1Click()
{
    setStayOnTop(true);
    settings_.write(Section::FormStyle, Key::StayOnTop, QByteArray(StayOnTopYes));
}

void TForm1::ShowNormal1Click()
{
    setStayOnTop(false);
    settings_.write(Section::FormStyle, Key::StayOnTop, QByteArray());
}
